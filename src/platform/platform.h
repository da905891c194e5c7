#pragma once

#include "platform/asset_bundle.h"
#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/platform_folders.h"
#include "platform/preferences_store.h"
#include "platform/secret_store.h"
#include "platform/sound_player.h"
#include "platform/speech_engine.h"
#include "platform/url_launcher.h"

namespace kalvo {

// The native services handed to the application library. Owned by whoever builds it (the host, or a test);
// they outlive the scope that uses them. A null entry is a service that failed to register: features that need
// it fail when called.
struct Platform {
    PreferencesStore* preferences = nullptr;
    PlatformFolders* folders = nullptr;
    AssetBundle* assets = nullptr;
    SpeechEngine* speech = nullptr;
    FileDialogs* fileDialogs = nullptr;
    ShareSheet* share = nullptr;
    UrlLauncher* urls = nullptr;
    IncomingLinks* incomingLinks = nullptr;
    SecretStore* secrets = nullptr;
    Clock* clock = nullptr;
    SoundPlayer* sounds = nullptr; // none where the build has no audio playback: buttons then speak
};

} // namespace kalvo
