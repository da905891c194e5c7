/*
 * Puts the print and usage-report buttons into the settings sheet as one row. The constructor
 * styles both flat buttons, wires each click to its coroutine flow, and follows the theme cell so
 * the icons are redrawn in the scheme's primary color. The texts are set again whenever the
 * language changes.
 */
#include "features/print/print_section.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "core/state_cell.h"
#include "features/print/print_dialog.h"
#include "features/report/usage_report_dialog.h"
#include "features/settings/settings_sheet.h"
#include "features/shared/flow_layout.h"
#include "features/shared/icons.h"
#include "l10n/app_localizations.h"

#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalvo {

namespace {
constexpr int kIconSize = 20;
} // namespace

PrintSection::PrintSection(AppScope& scope, QWidget* parent)
    : QWidget(parent)
    , _scope(scope)
    , _print(new QPushButton(this))
    , _report(new QPushButton(this)) {
    setObjectName(QStringLiteral("printSection"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(0);
    // The section above ends with its own divider.
    auto* row = new QWidget(this);
    auto* flow = new FlowLayout(8, 8, false, row);
    // Both buttons get the same flat style and icon size, and are added in this order.
    for (QPushButton* b : {_print, _report}) {
        b->setFlat(true);
        b->setIconSize(QSize(kIconSize, kIconSize));
        flow->addWidget(b);
    }
    _print->setObjectName(QStringLiteral("printBoard"));
    _report->setObjectName(QStringLiteral("usageReport"));
    layout->addWidget(row);
    // ignoreFailure starts the flow without waiting for it; the flow reads the active profile when
    // it runs, not when the section was built.
    connect(_print, &QPushButton::clicked, this, [this] { ignoreFailure(printActiveBoard(this, _scope)); });
    connect(_report, &QPushButton::clicked, this, [this] { ignoreFailure(showUsageReport(this, _scope)); });
    // A theme change recolors the icons; the call at the end of the constructor sets them the
    // first time.
    connect(&themeProvider(scope), &Cell::changed, this, &PrintSection::_applyIcons);
    _retranslate();
    _applyIcons();
}

void PrintSection::_retranslate() {
    const AppLocalizations texts = l10n(_scope);
    _print->setText(texts.printBoard());
    _report->setText(texts.usageReport());
}

void PrintSection::_applyIcons() {
    const QColor color = themeProvider(_scope).get().scheme.primary;
    _print->setIcon(themedIcon(QStringLiteral("print"), color, kIconSize));
    _report->setIcon(themedIcon(QStringLiteral("bar_chart"), color, kIconSize));
}

// Retranslates on a language change, then lets the base class handle the event as usual.
void PrintSection::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        _retranslate();
    QWidget::changeEvent(event);
}

void installPrintSection(AppScope& scope) {
    // The factory returns no widget when no profile is active at the time the sheet builds its
    // sections.
    addSettingsSection(scope, [](AppScope& s) -> QWidget* {
        if (!activeProfileProvider(s).valueOrNull())
            return nullptr;
        return new PrintSection(s);
    });
}

} // namespace kalvo
