#pragma once

namespace kalvo {

class AppScope;
class TtsService;

// The one speech output service of the run: made on first read over the platform's speech engine, nothing sent to
// the engine until it is used, kept for the life of the scope. Not reactive. Without a registered speech engine
// every call of the service fails, and callers drop that failure as they drop any other speech error.
TtsService& ttsProvider(AppScope& scope);

} // namespace kalvo
