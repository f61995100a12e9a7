/*
 * Keeps one table of file names with their column counts, from which both the list of names and
 * the count lookup are answered, so a file added to the table is known to both.
 */
#include "opendata/LegRuleFiles.h"

namespace opendata {

namespace {

struct LegRuleFile {
    const char* name;
    int columns;
};

constexpr LegRuleFile LegRuleFiles[] = {
    {"fare_leg_rules.txt", 8},   {"fare_products.txt", 6}, {"fare_media.txt", 3},
    {"rider_categories.txt", 4}, {"stop_areas.txt", 2},    {"route_networks.txt", 2},
};

}  // namespace

const QStringList& LegRuleFileNames() {
    // Built once, on the first call, and handed out by reference afterwards.
    static const QStringList names = [] {
        QStringList list;
        for (const LegRuleFile& file : LegRuleFiles)
            list.push_back(QString::fromLatin1(file.name));
        return list;
    }();
    return names;
}

int LegRuleFileColumns(const QString& name) {
    for (const LegRuleFile& file : LegRuleFiles) {
        if (name == QLatin1String(file.name))
            return file.columns;
    }
    return 0;
}

}  // namespace opendata
