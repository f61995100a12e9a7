#include "opendata/RouteNumbers.h"

#include "host/Failure.h"

namespace OpenData {

namespace {

int numberOf(const QString& name) {
    if (name.isEmpty() || name.size() > 5)
        return 0;
    for (QChar c : name) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    }
    return name.toInt();
}

}  // namespace

std::vector<int> AssignRouteNumbers(const std::vector<QString>& wantedNames) {
    if (wantedNames.size() > size_t(MaxRouteNumber))
        throw Failure(Failure::Overflow,
                      QStringLiteral("%1 fare files wanted: route numbers go up to %2")
                          .arg(wantedNames.size())
                          .arg(MaxRouteNumber));
    std::vector<bool> taken(MaxRouteNumber + 1, false);
    std::vector<int> numbers(wantedNames.size(), 0);
    // Names that are numbers first, so a later route keeps its own number.
    for (size_t i = 0; i < wantedNames.size(); ++i) {
        const int wanted = numberOf(wantedNames[i]);
        if (wanted > 0 && !taken[size_t(wanted)]) {
            taken[size_t(wanted)] = true;
            numbers[i] = wanted;
        }
    }
    int last = 0;
    for (int& number : numbers) {
        if (number == 0) {
            number = last;
            do {
                number = number % MaxRouteNumber + 1;
            } while (taken[size_t(number)]);
            taken[size_t(number)] = true;
        }
        last = number;
    }
    return numbers;
}

}  // namespace OpenData
