#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace kalvo {

class AssetBundle;
class PlatformFolders;

// The documentation site's root address, a build setting ending in "/"; empty where the build ships no address, and
// the guide that comes with the program is opened instead.
QString docsRoot();

// The documentation address for a profile's language: below the site root, "docs/<code>/index.html" for a code
// of the language catalogue, otherwise (no profile yet, an unknown code) "docs/".
QUrl docsUri(const std::optional<QString>& languageCode);

// The guide for carers shipped under "assets/guide/<code>/" (English where a language has none), written out to
// "<support folder>/guide/" so that a browser opens it without a network; gives the file address of its index page.
// Throws std::runtime_error when the files cannot be written.
QUrl writeLocalGuide(const AssetBundle& assets, const PlatformFolders& folders,
                     const std::optional<QString>& languageCode);

} // namespace kalvo
