// An engine file that draws with Qt.
#include <QPainter>
