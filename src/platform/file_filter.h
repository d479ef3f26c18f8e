// File-dialog filters: the program writes them as "Desc (*.vtr)|*.vtr|All (*.*)|*.*|";
// Qt wants "Desc (*.vtr)" entries with "*" for every file.
#pragma once

#include <QStringList>
#include <string>

namespace vantrel {

QStringList ToQtFilters(const std::string& filter);

}  // namespace vantrel
