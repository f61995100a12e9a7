/*
 * Copies stored options into a record one field at a time, passing each kind of value through its
 * own rule. Check values go through `CheckValue`, list positions through `ListPosition` and groups
 * of flags through `TakeFlagGroup`, while texts and colours are copied as they are. Since a check
 * value or a position can fail midway, the order of the statements decides what the record holds
 * after a failure.
 */
#include "options/OptionFields.h"

#include "host/ControlValues.h"

namespace {

using ControlValues::CheckValue;
using ControlValues::ListPosition;

constexpr int SchemeCount = Options::TicketNumberSchemeCount;
constexpr int CellCount = Options::CellCount;
constexpr int ColumnCount = Options::ColumnCount;
constexpr int FontModeCount = Options::StopNameFontModeCount;

// Puts the two named flags into arrays, as `TakeFlagGroup` works on spans, and writes the outcome
// back. A stored pair of 5 and 0 ends as -1 and 0.
void takePair(const Options::FlagPair& stored, Options::FlagPair& record) {
    const qint16 flags[2] = {stored.first, stored.second};
    qint16 taken[2] = {record.first, record.second};
    TakeFlagGroup(flags, taken);
    record = {taken[0], taken[1]};
}

}  // namespace

// `record` must be at least as long as `stored`, as it is indexed unchecked. Two stored -1 flags
// pass through -1, 0 to 0, -1, and the result lists both choices, 0 and 1.
std::vector<int> TakeFlagGroup(std::span<const qint16> stored, std::span<qint16> record) {
    std::vector<int> selections;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == 0) {
            record[i] = 0;
            continue;
        }
        // Clearing the whole group first leaves at most one flag set. A later zero clears only its
        // own flag, so it does not undo an earlier selection.
        for (qint16& flag : record)
            flag = 0;
        record[i] = -1;
        selections.push_back(static_cast<int>(i));
    }
    return selections;
}

void StoreOptionFields(const Options& stored, Options& record,
                       const std::function<void()>& afterPanelFiles) {
    record.FareDataFolder = stored.FareDataFolder;
    record.AnnounceDataFolder = stored.AnnounceDataFolder;
    record.AutoTicketNumbers = CheckValue(stored.AutoTicketNumbers);

    record.TicketNumberColors = stored.TicketNumberColors;
    // Positions count from 0 and -1 is accepted as well, so the highest one that passes is
    // `SchemeCount` - 1.
    record.TicketNumberScheme = ListPosition(stored.TicketNumberScheme, SchemeCount);
    record.TicketNumberZeroPad = CheckValue(stored.TicketNumberZeroPad);

    takePair(stored.PanelMode, record.PanelMode);
    for (int state = 0; state < 3; ++state)
        takePair(stored.PanelSources[state], record.PanelSources[state]);
    record.PanelFiles = stored.PanelFiles;
    // The callback must not be empty, as calling an empty `std::function` throws. If it throws
    // itself, the panel fields are already in the record and the later ones are not.
    afterPanelFiles();

    record.DigitColors = stored.DigitColors;
    const auto& from = stored.InfoDigits;
    auto& to = record.InfoDigits;
    to.StopOrderOn = CheckValue(from.StopOrderOn);
    to.StopOrderCellPosition = ListPosition(from.StopOrderCellPosition, CellCount);
    to.StopOrderFromZero = CheckValue(from.StopOrderFromZero);
    to.TicketNumberOn = CheckValue(from.TicketNumberOn);
    to.TicketNumberCellPosition = ListPosition(from.TicketNumberCellPosition, CellCount);
    to.RouteNumberOn = CheckValue(from.RouteNumberOn);
    to.RouteNumberCellPosition = ListPosition(from.RouteNumberCellPosition, CellCount);
    to.ColumnValueOn = CheckValue(from.ColumnValueOn);
    // This position is checked against the columns, unlike the cell positions around it.
    to.ColumnValueColumnPosition = ListPosition(from.ColumnValueColumnPosition, ColumnCount);
    to.ColumnValueCellPosition = ListPosition(from.ColumnValueCellPosition, CellCount);

    record.StopNameColors = stored.StopNameColors;
    record.StopNameFontMode = ListPosition(stored.StopNameFontMode, FontModeCount);
    record.StopNameBold = CheckValue(stored.StopNameBold);

    record.SoundRouteSet = stored.SoundRouteSet;
    record.SoundReset = stored.SoundReset;
    // The two pairs are separate groups: a choice in one leaves the flags of the other alone.
    takePair(stored.StepSound.SyncFlags, record.StepSound.SyncFlags);
    takePair(stored.StepSound.ByColumnFlags, record.StepSound.ByColumnFlags);
    record.StepSound.File = stored.StepSound.File;
    record.StepSound.ColumnPosition = ListPosition(stored.StepSound.ColumnPosition, ColumnCount);
    record.StepSound.Files = stored.StepSound.Files;
    takePair(stored.ChimeSound.SyncFlags, record.ChimeSound.SyncFlags);
    takePair(stored.ChimeSound.ByFlagFlags, record.ChimeSound.ByFlagFlags);
    record.ChimeSound.File = stored.ChimeSound.File;
    record.ChimeSound.Files = stored.ChimeSound.Files;

    record.UseTicketPreview = CheckValue(stored.UseTicketPreview);
    record.TicketPluginFile = stored.TicketPluginFile;
    // The flags are already in arrays, so the group is taken in place, and the list of selections
    // is not needed here.
    TakeFlagGroup(stored.TicketDateModeFlags, record.TicketDateModeFlags);
    record.TicketFixedDate = stored.TicketFixedDate;
}
