#pragma once

#include <functional>
#include <span>
#include <vector>

#include "options/Options.h"

// Copies stored options into `record` field by field, in the order in which the settings load
// puts them on the options dialog's controls, and as those controls take them:
// - a list position outside its list (below -1 or past its last entry) and a check value
//   other than 0, 1 or 2 fail with code 380 at that field; the fields before it stay copied;
// - the flags of a group are taken one by one: a non-zero flag selects its choice and
//   deselects the others of the group, a zero flag deselects its own choice. So a pair of
//   two zeros selects nothing and a pair of two -1 ends with the second choice selected.
// `afterPanelFiles` runs once the panel choices and files are in, before the digit colours.
void StoreOptionFields(const Options& stored, Options& record,
                       const std::function<void()>& afterPanelFiles);

// The rule of a flag group: `stored` is taken flag by flag into `record` (of the same size), a
// non-zero flag selecting its choice and deselecting the others, a zero flag deselecting its
// own. Returns the choices selected, in the order taken.
std::vector<int> TakeFlagGroup(std::span<const qint16> stored, std::span<qint16> record);
