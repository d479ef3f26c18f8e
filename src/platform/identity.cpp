// Identity strings set once at start-up.
#include "platform/identity.h"

namespace vantrel {

std::string ProgramTitleOf(const Model& m) {
    return m.Program_Name + "   Release " + m.Version + "   Rev " + m.Revision + "   " + m.Release_Date +
           std::string(20, ' ');
}

void Set_Identity(Model& m) {
    m.Program_Name = "VANTREL";
    // Copies Program_Name, so it must come after that is set.
    m.File_Tag = m.Program_Name;
    m.Version = "9.0";
    m.Release_Date = "11/30/08";
    m.Revision = "2.2";
    // Set last, because ProgramTitleOf reads the fields assigned above.
    m.Program_Title = ProgramTitleOf(m);
}

}  // namespace vantrel
