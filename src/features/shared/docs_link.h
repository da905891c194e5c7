#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace kalvo {

// The documentation site's root address, a build setting ending in "/".
QString docsRoot();

// The documentation address for a profile's language: below the site root, "docs/<code>/index.html" for a code
// of the language catalogue, otherwise (no profile yet, an unknown code) "docs/".
QUrl docsUri(const std::optional<QString>& languageCode);

} // namespace kalvo
