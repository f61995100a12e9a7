#include "opendata/RouteNumbers.h"

#include <QHash>

#include "host/Failure.h"

namespace opendata {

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

// The number a main pattern of a numeric name asks for, 0 where none.
int derivedNumber(const NumberRequest& request) {
    const int number = numberOf(request.Name);
    if (number == 0 || !request.SecondDirection)
        return number;
    return number + SecondDirectionOffset <= MaxRouteNumber ? number + SecondDirectionOffset : 0;
}

class Numbers {
  public:
    bool free(int number) const { return !m_taken[size_t(number)]; }
    void take(int number) { m_taken[size_t(number)] = true; }
    int takeNextFreeAfter(int number) {
        do {
            number = number % MaxRouteNumber + 1;
        } while (!free(number));
        take(number);
        return number;
    }

  private:
    std::vector<bool> m_taken = std::vector<bool>(MaxRouteNumber + 1, false);
};

}  // namespace

std::vector<int> AssignRouteNumbers(const std::vector<NumberRequest>& requests) {
    if (requests.size() > size_t(MaxRouteNumber))
        throw Failure(Failure::Overflow,
                      QStringLiteral("%1 fare files wanted: route numbers go up to %2")
                          .arg(requests.size())
                          .arg(MaxRouteNumber));
    Numbers numbers;
    std::vector<int> given(requests.size(), 0);
    // Main patterns of numeric names first, so no other file takes their numbers.
    for (size_t i = 0; i < requests.size(); ++i) {
        const int wanted = requests[i].Main ? derivedNumber(requests[i]) : 0;
        if (wanted > 0 && numbers.free(wanted)) {
            numbers.take(wanted);
            given[i] = wanted;
        }
    }
    // Then the other names' main patterns, by name, a base number for both ways.
    QHash<QString, int> bases;
    int lastBase = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        const NumberRequest& request = requests[i];
        if (!request.Main || given[i] > 0 || numberOf(request.Name) > 0)
            continue;
        auto base = bases.constFind(request.Name);
        if (base == bases.constEnd()) {
            int candidate = lastBase;
            for (int tried = 0; tried < SecondDirectionOffset; ++tried) {
                candidate = candidate % (SecondDirectionOffset - 1) + 1;
                if (numbers.free(candidate) && numbers.free(candidate + SecondDirectionOffset))
                    break;
            }
            lastBase = candidate;
            base = bases.insert(request.Name, candidate);
        }
        const int wanted = *base + (request.SecondDirection ? SecondDirectionOffset : 0);
        if (numbers.free(wanted)) {
            numbers.take(wanted);
            given[i] = wanted;
        }
    }
    // The number of each group's main pattern, by name and way.
    QHash<std::pair<QString, bool>, int> mains;
    for (size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].Main && given[i] > 0)
            mains.insert({requests[i].Name, requests[i].SecondDirection}, given[i]);
    }
    for (size_t i = 0; i < requests.size(); ++i) {
        if (given[i] > 0)
            continue;
        const NumberRequest& request = requests[i];
        int after = 0;
        if (request.PreviousPart >= 0)
            after = given[size_t(request.PreviousPart)];
        else
            after = mains.value({request.Name, request.SecondDirection},
                                mains.value({request.Name, !request.SecondDirection}, 0));
        given[i] = numbers.takeNextFreeAfter(after);
    }
    return given;
}

}  // namespace opendata
