extern "C" {
#include <libavutil/log.h>
}

#include <QtGlobal>

#include "recording/FfmpegMovie.h"
#include "recording/QueuedMovie.h"
#include "recording/RecorderModuleTable.h"

namespace {

std::unique_ptr<recording::MovieEncoder> OpenMovie(const recording::MovieSettings& settings,
                                                   QString& error) {
    // FFmpeg says only what fails; the film's own errors are told by the recorder.
    av_log_set_level(AV_LOG_ERROR);
    std::unique_ptr<recording::FfmpegMovie> movie = recording::FfmpegMovie::Open(settings, error);
    if (!movie)
        return nullptr;
    return std::make_unique<recording::QueuedMovie>(std::move(movie), settings.waitWhenFull);
}

}  // namespace

// The recorder module's one exported symbol.
extern "C" Q_DECL_EXPORT const RecorderModuleTable* fareboard_recorder_module() {
    static const RecorderModuleTable table{&OpenMovie};
    return &table;
}
