/*
 * Gives fare files their route numbers and finds the numbers that runs of stops had in an earlier
 * route table. AssignRouteNumbers works in passes of falling priority: kept numbers, numeric
 * names, base numbers for other names, then the next free number for the rest. The passes share
 * one record of taken numbers and a result in which 0 means still waiting, so their order decides
 * who gets a contested number. FindListedNumbers pairs rows in rounds, from the strictest key to
 * looser ones, each working on what the rounds before left.
 */
#include "opendata/RouteNumbers.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <functional>

#include "host/Failure.h"

namespace opendata {

namespace {

// Five digits at most keep the value within 99999 and the conversion from overflowing. "007" gives
// 7; a name with any other character gives 0, and so does "0", which counts as no number.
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
    // The name "12" gives 50012 on the way back; "50000" would give 100000, beyond the limit, and
    // so gives 0.
    return number + SecondDirectionOffset <= MaxRouteNumber ? number + SecondDirectionOffset : 0;
}

// Tells which route numbers are taken, indexed by the number itself. No method checks the range,
// so callers pass only 0 to 99999; slot 0 is there to spare an offset and is not handed out.
class Numbers {
  public:
    bool free(int number) const { return !m_taken[size_t(number)]; }
    void take(int number) {
        // Counted only the first time, as a reserved number may already be taken by the file that
        // kept it.
        m_count += free(number) ? 1 : 0;
        m_taken[size_t(number)] = true;
    }
    size_t takenCount() const { return m_count; }
    // Starts at the number after the given one and goes on at 1 after 99999. The loop ends only if
    // some number is free, which AssignRouteNumbers makes sure of before its first call.
    int takeNextFreeAfter(int number) {
        do {
            number = number % MaxRouteNumber + 1;
        } while (!free(number));
        take(number);
        return number;
    }

  private:
    std::vector<bool> m_taken = std::vector<bool>(MaxRouteNumber + 1, false);
    size_t m_count = 0;
};

}  // namespace

std::vector<int> AssignRouteNumbers(const std::vector<NumberRequest>& requests,
                                    const std::vector<int>& reserved) {
    Numbers numbers;
    std::vector<int> given(requests.size(), 0);
    // Files of the last import first: a number once learnt stays.
    for (size_t i = 0; i < requests.size(); ++i) {
        const int kept = requests[i].Kept;
        if (kept > 0 && kept <= MaxRouteNumber && numbers.free(kept)) {
            numbers.take(kept);
            given[i] = kept;
        }
    }
    // Must follow the pass above, which takes only free numbers: were the reserved ones marked
    // first, a file could not keep its own number where that is among them.
    for (const int number : reserved) {
        if (number > 0 && number <= MaxRouteNumber)
            numbers.take(number);
    }
    // The requests still waiting have to fit into the numbers left: with 99990 taken, 9 remain and
    // a tenth waiting request throws. Past this check each search for a free number finds one.
    const size_t free = size_t(std::count(given.begin(), given.end(), 0));
    if (free > size_t(MaxRouteNumber) - numbers.takenCount())
        throw Failure(Failure::Overflow,
                      QStringLiteral("%1 fare files wanted: route numbers go up to %2")
                          .arg(requests.size())
                          .arg(MaxRouteNumber));
    // Main patterns of numeric names next, so no other file takes their numbers.
    for (size_t i = 0; i < requests.size(); ++i) {
        if (given[i] > 0)
            continue;
        const int wanted = requests[i].Main ? derivedNumber(requests[i]) : 0;
        if (wanted > 0 && numbers.free(wanted)) {
            numbers.take(wanted);
            given[i] = wanted;
        }
    }
    // Then the other names' main patterns, by name, a base number for both ways: the one a
    // main pattern of the name kept, if any.
    QHash<QString, int> bases;
    // A kept number tells the base of its name: 50007 on the way back gives 7, so a new way out of
    // that name asks for 7. Results outside 1 to 49999 are no base and are not recorded.
    for (size_t i = 0; i < requests.size(); ++i) {
        const NumberRequest& request = requests[i];
        if (request.Main && given[i] > 0 && request.Kept == given[i] &&
            numberOf(request.Name) == 0) {
            const int base = request.SecondDirection ? given[i] - SecondDirectionOffset : given[i];
            if (base >= 1 && base < SecondDirectionOffset)
                bases.insert(request.Name, base);
        }
    }
    int lastBase = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        const NumberRequest& request = requests[i];
        if (!request.Main || given[i] > 0 || numberOf(request.Name) > 0)
            continue;
        auto base = bases.constFind(request.Name);
        if (base == bases.constEnd()) {
            int candidate = lastBase;
            // Candidates run from 1 to 49999, beginning after the last base, and need both their
            // own number and the one 50000 higher free, so both ways of a name can stay a pair.
            // The bound ends the search where no pair is free; whether the last candidate can be
            // used is then left to the check below.
            for (int tried = 0; tried < SecondDirectionOffset; ++tried) {
                candidate = candidate % (SecondDirectionOffset - 1) + 1;
                if (numbers.free(candidate) && numbers.free(candidate + SecondDirectionOffset))
                    break;
            }
            lastBase = candidate;
            base = bases.insert(request.Name, candidate);
        }
        const int wanted = *base + (request.SecondDirection ? SecondDirectionOffset : 0);
        // Where the number is already gone, as for a second main request of the same name and way,
        // the request stays at 0 and falls to the last pass.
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
    // Goes in request order, so a previous part has to stand before the part that follows it, or
    // its number may not be set yet. With the first part at 12, the second gets 13, or the next
    // free number after it.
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

std::vector<int> FindListedNumbers(const std::vector<ListedRoute>& listed,
                                   const std::vector<ListedRoute>& routes,
                                   std::vector<ListedRoute>& vanished) {
    using Key = std::function<QStringList(const ListedRoute&)>;
    // Each key is tried for all routes before the next one, so a looser match cannot take a listed
    // row that another route matches in full.
    const Key keys[] = {
        [](const ListedRoute& r) {
            return QStringList{r.RouteId,  r.ShortName, r.FirstStop, r.LastStop,
                               r.Headsign, r.Stops,     r.Tickets,   r.Part};
        },
        [](const ListedRoute& r) {
            return QStringList{r.RouteId, r.FirstStop, r.LastStop, r.Part};
        },
        [](const ListedRoute& r) {
            return QStringList{r.ShortName, r.FirstStop, r.LastStop, r.Part};
        },
    };
    std::vector<int> numbers(routes.size(), 0);
    // No import writes route 0: such a row names no run.
    std::vector<bool> used(listed.size(), false);
    // Marked as used from the start, such a row is neither paired nor reported in `vanished`.
    for (size_t l = 0; l < listed.size(); ++l)
        used[l] = listed[l].Number <= 0;
    for (const Key& key : keys) {
        // The listed rows left, by key, each key's in the table's order.
        QHash<QStringList, std::deque<size_t>> left;
        for (size_t l = 0; l < listed.size(); ++l) {
            if (!used[l])
                left[key(listed[l])].push_back(l);
        }
        for (size_t r = 0; r < routes.size(); ++r) {
            if (numbers[r] > 0)
                continue;
            const auto found = left.find(key(routes[r]));
            if (found == left.end() || found->empty())
                continue;
            const size_t l = found->front();
            // Taking the row off its queue pairs equals one to one: listed rows 12 and 13 of the
            // same key go to the first and second route with that key, and a third finds nothing
            // in this round.
            found->pop_front();
            used[l] = true;
            numbers[r] = listed[l].Number;
        }
    }
    for (size_t l = 0; l < listed.size(); ++l) {
        if (!used[l])
            vanished.push_back(listed[l]);
    }
    return numbers;
}

}  // namespace opendata
