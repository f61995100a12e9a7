#pragma once

namespace opendata {

struct Feed;
class FeedSource;

// Reads the Fares v2 files of `files` into `feed.Legs`, where the feed has fare_leg_rules.txt;
// their rows count against `feed.RowsLeft`. Throws `Failure` naming the file and line for a
// reference to an unknown stop, route, product, medium or rider category, a stop in too many
// areas, too many rules of one network and pair of areas, or an amount that is not a whole
// number of yen up to 32767.
void ReadFareLegRules(const FeedSource& files, Feed& feed);

}  // namespace opendata
