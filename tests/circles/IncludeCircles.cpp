// Reads every source and header under a folder and fails, naming them, when files include
// one another in a circle. A source and its header count as one file: "a/B.cpp" and "a/B.h"
// are the unit "a/B".
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Graph = std::map<std::string, std::set<std::string>>;

// Cuts at the last dot, so "a/B.test.cpp" becomes "a/B.test". A name without a dot comes back
// whole.
std::string unitOf(std::string path) {
    const auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

// The header a line `#include "name"` names; empty for any other line.
std::string includedName(const std::string& line) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    size_t at = 0;
    const auto skipSpaces = [&] {
        while (at < line.size() && isSpace(line[at]))
            ++at;
    };
    // Steps past word if it stands at the current place, and otherwise leaves the place alone. The
    // place never passes the end of the line, so compare() cannot throw, even on an empty line.
    const auto take = [&](const std::string& word) {
        if (line.compare(at, word.size(), word) != 0)
            return false;
        at += word.size();
        return true;
    };
    skipSpaces();
    if (!take("#"))
        return {};
    skipSpaces();
    if (!take("include"))
        return {};
    skipSpaces();
    if (!take("\""))
        return {};
    // Text after the closing quote is ignored, and a name that is never closed counts as no
    // include.
    const size_t end = line.find('"', at);
    return end == std::string::npos ? std::string() : line.substr(at, end - at);
}

Graph readIncludes(const fs::path& root) {
    Graph graph;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        // Units are named relative to root with forward slashes, because they are matched as text
        // against the names in the include lines. Includes therefore have to be written from the
        // root.
        const std::string unit = unitOf(fs::relative(entry.path(), root).generic_string());
        // Creates the entry even when the file includes nothing, so every unit is a node. A source
        // and its header add to the same set.
        std::set<std::string>& included = graph[unit];
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
            const std::string name = includedName(line);
            // A source including its own header stays within one unit and is not an edge.
            if (!name.empty() && unitOf(name) != unit)
                included.insert(unitOf(name));
        }
    }
    return graph;
}

// The strongly connected groups of more than one unit (Tarjan's algorithm).
std::vector<std::vector<std::string>> circles(const Graph& graph) {
    // index is the order in which units are first visited; low is the smallest index known to be
    // reachable from a unit among those still on the stack.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> found;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& unit) {
        index[unit] = low[unit] = next++;
        stack.push_back(unit);
        onStack.insert(unit);
        for (const std::string& to : graph.at(unit)) {
            // A quoted header from outside the folder has no node. Skipping it also keeps
            // graph.at() from throwing in a later visit.
            if (!graph.count(to))
                continue;
            if (!index.count(to)) {
                visit(to);
                low[unit] = std::min(low[unit], low[to]);
            } else if (onStack.count(to)) {
                // A unit already off the stack belongs to a finished group that cannot lead back
                // here, so it must not lower low.
                low[unit] = std::min(low[unit], index[to]);
            }
        }
        // Equality means this unit was the first visited of its group, and the group is what lies
        // above it on the stack. With a, b and c including each other in turn, they get 0, 1 and
        // 2; c's low drops to 0 and is handed back through b, so all three are popped at a.
        if (low[unit] != index[unit])
            return;
        std::vector<std::string> group;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            group.push_back(member);
        } while (member != unit);
        if (group.size() > 1)
            found.push_back(group);
    };
    // One visit reaches only what its unit includes, so each unit not seen yet starts another.
    for (const auto& [unit, included] : graph) {
        if (!index.count(unit))
            visit(unit);
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: include_circles FOLDER\n";
        return 2;
    }
    const std::vector<std::vector<std::string>> found = circles(readIncludes(argv[1]));
    for (const std::vector<std::string>& group : found) {
        std::cout << "files that include one another in a circle:";
        for (const std::string& unit : group)
            std::cout << ' ' << unit;
        std::cout << '\n';
    }
    // The exit code carries the result: 0 for no circle, 1 for at least one, 2 for a wrong call.
    return found.empty() ? 0 : 1;
}
