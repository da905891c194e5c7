/*
 * Builds the root window: a stacked widget with the home at index 0 and full pages above it, with
 * the page scanner and dwell selector attached. The theme is applied once, at construction, from
 * the platform's brightness. The UI language, layout direction and watch language are recomputed
 * at construction and on every change of the active profile cell. When the home-content-drawn cell
 * turns true, firstFrameDrawn is emitted from a zero-delay timer. The file also defines that cell,
 * which is created false.
 */
#include "app/kalvo_app.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "core/languages.h"
#include "features/shared/dwell_selector.h"
#include "features/shared/page_scanner.h"
#include "features/watch/watch_bridge.h"
#include "l10n/app_localizations.h"
#include "l10n/ui_language.h"

#include <QApplication>
#include <QEvent>
#include <QStackedWidget>
#include <QStyleHints>
#include <QTimer>
#include <QVBoxLayout>

namespace kalvo {

namespace {

// The platform's brightness, read from the palette Qt started with, before the application set its own.
bool systemPrefersDark() {
    // The static is read once, on the first call, and kept. Later calls return that first reading
    // even after _applyTheme has replaced the application palette. A lightness below 128, on the
    // 0–255 scale, counts as dark.
    static const bool dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    return dark;
}

} // namespace

KalvoApp::KalvoApp(AppScope& scope, WatchBridge& watchBridge, QWidget* parent)
    : QWidget(parent)
    , _scope(scope)
    , _watchBridge(watchBridge)
    , _pages(new QStackedWidget(this)) {
    setWindowTitle(QStringLiteral("Kalvo AAC"));
    setObjectName(QStringLiteral("KalvoApp"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_pages);

    // This must run before _applyTheme, because the first call to systemPrefersDark has to see
    // Qt's original palette.
    _applyTheme(systemPrefersDark());
    auto& profile = activeProfileProvider(scope);
    connect(&profile, &Cell::changed, this, &KalvoApp::_onProfileChanged);
    _onProfileChanged();

    // Switch scanning of the pages over the home and of every dialog; the board scans itself.
    new PageScanner(scope, this, [this]() -> QWidget* { return currentPage() == home() ? nullptr : currentPage(); });
    new DwellSelector(scope, this);

    auto& drawn = homeContentDrawnProvider(scope);
    connect(&drawn, &Cell::changed, this, [this, &drawn] {
        if (drawn.get())
            QTimer::singleShot(0, this, &KalvoApp::firstFrameDrawn); // after that paint has been flushed
    });
}

KalvoApp::~KalvoApp() = default;

// The old home is removed and deleted later, and the new one is inserted at index 0. The current
// index is then set to the top, so a page shown over the home stays shown.
void KalvoApp::setHome(QWidget* home) {
    if (QWidget* old = this->home()) {
        _pages->removeWidget(old);
        old->deleteLater();
    }
    _pages->insertWidget(0, home);
    _pages->setCurrentIndex(_pages->count() - 1);
}

QWidget* KalvoApp::home() const { return _pages->count() > 0 ? _pages->widget(0) : nullptr; }

void KalvoApp::pushPage(QWidget* page) {
    _pages->addWidget(page);
    _pages->setCurrentWidget(page);
}

// The home is never popped: with one widget left, the call does nothing. deleteLater lets a page
// call this from its own back control's handler.
void KalvoApp::popPage() {
    if (_pages->count() <= 1)
        return;
    QWidget* top = _pages->widget(_pages->count() - 1);
    _pages->removeWidget(top);
    top->deleteLater();
    _pages->setCurrentIndex(_pages->count() - 1);
}

QWidget* KalvoApp::currentPage() const { return _pages->currentWidget(); }

// An unknown language code gives left to right.
Qt::LayoutDirection KalvoApp::directionFor(const QString& languageCode) {
    const auto language = languageFor(languageCode);
    return language && language->rtl ? Qt::RightToLeft : Qt::LeftToRight;
}

QString KalvoApp::directionLanguage() const {
    const auto& profile = activeProfileProvider(_scope);
    return profile.hasValue() ? profile.value().languageCode : detectSystemLanguage();
}

void KalvoApp::_applyDirection() {
    const Qt::LayoutDirection direction = directionFor(directionLanguage());
    // The whole application, so that dialogs, sheets and menus follow as well.
    QGuiApplication::setLayoutDirection(direction);
    setLayoutDirection(direction);
}

void KalvoApp::_applyTheme(bool dark) {
    _theme = kalvoTheme(dark);
    themeProvider(_scope).set(_theme);
    // Without a QApplication, as in a QGuiApplication, only the theme cell is set and no palette,
    // font or style sheet is applied.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QApplication::setPalette(_theme.palette);
        QApplication::setFont(_theme.font);
        app->setStyleSheet(_theme.styleSheet);
    }
}

QString KalvoApp::uiLanguageCode() const {
    const auto& profile = activeProfileProvider(_scope);
    if (profile.hasValue())
        return profile.value().languageCode;
    // No profile yet: the system's language where the application speaks it, otherwise English.
    const QString system = QLocale::languageToCode(QLocale::system().language()).toLower();
    // Example: a system language of "de" is used when a "de" UI translation exists; otherwise the
    // code is "en".
    return hasUiTranslation(system) ? system : QStringLiteral("en");
}

void KalvoApp::_onProfileChanged() {
    uiLanguageProvider(_scope).setLanguage(uiLanguageCode());
    _applyDirection();
    const auto& profile = activeProfileProvider(_scope);
    if (!profile.hasValue())
        return;
    const QString language = profile.value().languageCode;
    // _lastLanguage starts empty, so the first loaded profile always sends its language to the
    // watch. After that, other profile changes resend only when the language code differs.
    if (!_lastLanguage || *_lastLanguage != language) {
        _lastLanguage = language;
        ignoreFailure(_watchBridge.setLanguage(language));
    }
}

ValueCell<bool>& homeContentDrawnProvider(AppScope& scope) {
    return scope.cell<ValueCell<bool>>("homeContentDrawn", [] { return std::make_unique<ValueCell<bool>>(false); });
}

} // namespace kalvo
