/*
 * Turns fare tables and announcement files into one another's formats by chaining a decoder to an
 * encoder. Each conversion hands back a FareConversion holding either the bytes or the errors, so
 * a Failure thrown by either step becomes an error text.
 */
#include "announce/AnnouncementConversion.h"

#include "announce/AnnouncementFileReader.h"
#include "announce/AnnouncementFileWriter.h"
#include "announce/EnglishAnnouncement.h"
#include "host/Failure.h"

namespace announce {

namespace {

// Only Failure is caught; another exception passes through to the caller.
template <typename Convert>
fares::FareConversion catching(Convert convert) {
    fares::FareConversion conversion;
    try {
        conversion.Bytes = convert();
    } catch (const Failure& failure) {
        conversion.Errors.append(failure.description());
        conversion.Bytes.clear();
    }
    return conversion;
}

}  // namespace

fares::FareConversion ConvertFareCsvToStarterTape(
    const QByteArray& fareCsv, const std::function<QString(const QString&)>& englishName) {
    fares::FareConversion conversion;
    const std::vector<FareRecord> stops = fares::ParseFareCsv(fareCsv, conversion.Errors);
    if (!conversion.ok())
        return conversion;
    std::vector<TapeEntry> entries;
    entries.reserve(stops.size());
    // The first stop is where the route starts, so nothing announces it. With three stops the loop
    // runs for 1 and 2, and 2 + 1 == 3 marks the last.
    for (size_t i = 1; i < stops.size(); ++i) {
        const QString& name = stops[i].StopName;
        QString text = QStringLiteral("次は、%1です。").arg(name);
        if (englishName)
            text += EnglishAnnouncement::NextStop(englishName(name), i + 1 == stops.size());
        entries.push_back({text, 1, 1});
    }
    return catching([&] { return EncodeAnnouncementFile(entries); });
}

// Only the entries are carried over, not lineCount, so blank lines are gone from the result.
fares::FareConversion ConvertTapeCsvToAnnouncementFile(const QByteArray& utf8) {
    return catching([&] { return EncodeAnnouncementFile(DecodeAnnouncementCsv(utf8).entries); });
}

fares::FareConversion ConvertAnnouncementFileToTapeCsv(const QByteArray& shiftJis) {
    return catching(
        [&] { return EncodeAnnouncementCsv(DecodeAnnouncementFile(shiftJis).entries); });
}

}  // namespace announce
