#include "host/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace host {

// FcInit is idempotent and safe from any thread: Qt's own call finds the configuration loaded.
FontWarmUp::FontWarmUp() : m_thread([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() = default;

}  // namespace host
