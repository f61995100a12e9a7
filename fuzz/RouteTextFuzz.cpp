// The rules that turn the entered route and section texts into a file and a section.
#include <cmath>

#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "fares/RouteRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first line is the folder, the rest the entered text.
    const QString input = QString::fromUtf8(FuzzBytes(data, size));
    const qsizetype split = input.indexOf(QLatin1Char('\n'));
    const QString folder = split < 0 ? QString() : input.left(split);
    const QString entered = split < 0 ? input : input.mid(split + 1);

    const double value = fares::NumericValue(entered);
    FUZZ_CHECK(!std::isnan(value));

    const qint16 section = fares::SectionFromText(entered);
    FUZZ_CHECK(section >= 1 && section <= 300);

    // A finite route number is canonical: its own numeric value gives it back. (A value
    // beyond the double range is written "inf" and names a file no route has.)
    const QString number = fares::RouteNumberText(entered);
    FUZZ_CHECK(!number.isEmpty());
    FUZZ_CHECK(!std::isfinite(value) || fares::RouteNumberText(number) == number);

    const QString path = fares::FareFilePath(folder, entered);
    FUZZ_CHECK(path == fares::FolderWithSeparator(folder) + number + QStringLiteral(".hy3"));
    FUZZ_CHECK(folder.isEmpty() || path.startsWith(folder));
    return 0;
}
