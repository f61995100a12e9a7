#pragma once

// The voice a sentence is spoken with.
enum class SpeechLanguage { Japanese, English };
