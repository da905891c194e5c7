#pragma once

#include "l10n/app_localizations.h"

#include <QObject>
#include <QString>

#include <memory>

class QTranslator;

namespace kalvo {

// Switches the running application's UI language as a whole: the application's catalogue, Qt's own texts
// (qtbase_<lang>.qm from Qt's translations folder, English where Qt ships none) and the default QLocale.
// Installing translators makes Qt post QEvent::LanguageChange to every widget; shown screens retranslate in their
// changeEvent(), where the new translators are already in place. Qt also re-derives the layout direction from its
// own translations on that event unless it was set explicitly; the application root sets it from the language.
// Owns its translators: destroying it removes them from QCoreApplication again. UI thread only.
class UiLanguage : public QObject {
    Q_OBJECT

public:
    // Installs nothing yet; current() is English until the first setLanguage().
    explicit UiLanguage(QObject* parent = nullptr);
    ~UiLanguage() override;

    // Installs the translators of a catalogue code (a code outside the catalogue gives English) and makes the
    // language the default QLocale (English where Qt has no locale data for it). Switching to the language already
    // installed does nothing.
    void setLanguage(const QString& code);

    // The catalogue of the installed language.
    AppLocalizations current() const { return _current; }

signals:
    // After the translators of another language were installed.
    void changed();

private:
    void _removeTranslators();

    AppLocalizations _current;
    QString _installedCode; // empty until the first setLanguage()
    std::unique_ptr<QTranslator> _appTranslator;
    std::unique_ptr<QTranslator> _toolkitTranslator; // null when Qt ships no texts for the language
};

} // namespace kalvo
