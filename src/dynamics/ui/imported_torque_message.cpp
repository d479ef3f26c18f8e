/*
 * Builds the message shown when a torque imported for link 4 does not fit the run. A first
 * sentence gives the import's value count and the run's position count. It then ends by the fate:
 * either a note that the import was withdrawn, or a note that Solve refuses it, each naming the
 * check box by its quoted caption.
 */
#include "dynamics/ui/imported_torque_message.h"

namespace vantrel {

namespace {

// A count with its noun in the number it takes: "1 value", "73 values".
std::string Count(int count, const std::string& noun) {
    // Only exactly 1 takes the singular, so 0 gives "0 values".
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

std::string Imported_Torque_Message(TorqueFate fate, int values, int positions) {
    const std::string box = std::string("\"") + Torque_Import_Caption + "\"";
    const std::string rows = "The torque imported for link 4 has " + Count(values, "value") +
                             ", one for each position of the run it was imported for, and the linkage now runs "
                             "through " + Count(positions, "position") + ".\r";
    // The file the user is told to choose has as many values as the run now has positions: 73
    // positions gives "choose a file of 73 values."
    const std::string file = "choose a file of " + Count(positions, "value") + ".";
    if (fate == TorqueFate::Withdrawn)
        return rows + "The imported torque has been withdrawn. To apply a torque file to link 4, tick " + box +
               " on the Dynamics Screen and " + file;
    // Any fate other than Withdrawn gets the text for a torque that Solve refuses.
    return rows + "The dynamics cannot be solved with it: clear the tick of " + box +
           " to apply the torque typed for link 4, or tick it again and " + file;
}

}  // namespace vantrel
