/*
 * Loads and saves the fare display options, opening the settings anew for each call.
 */
#include "drive/FareTierOptions.h"

#include "host/OwnSettings.h"

namespace drive {
namespace {

const QString ChildUnitKey = QStringLiteral("fares/childUnit");
const QString AlternateKey = QStringLiteral("fares/alternateIc");

}  // namespace

FareTierOptions FareTierOptions::Load() {
    const std::unique_ptr<QSettings> stored = host::OwnSettings();
    FareTierOptions options;
    bool number = false;
    const int unit = stored->value(ChildUnitKey).toInt(&number);
    // Missing or non-numeric text takes the default; a stored number still passes through
    // `CheckedChildUnit`.
    options.childUnit = number ? fares::CheckedChildUnit(unit) : fares::DefaultChildUnit;
    const QString alternate = stored->value(AlternateKey).toString();
    // Compared as text, so only the exact "true" switches it on; "1" or "TRUE" counts as off.
    options.alternateIc = alternate == u"true";
    return options;
}

void FareTierOptions::save() const {
    const std::unique_ptr<QSettings> stored = host::OwnSettings();
    stored->setValue(ChildUnitKey, childUnit);
    stored->setValue(AlternateKey, alternateIc);
}

}  // namespace drive
