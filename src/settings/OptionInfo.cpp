#include "settings/OptionInfo.h"

#include "board/Windows.h"
#include "settings/OptionFields.h"

Options GetOptionInfo() {
    return Windows::options();
}

void SetOptionInfo(const Options& stored) {
    StoreOptionFields(stored, Windows::options(), [] {});
}
