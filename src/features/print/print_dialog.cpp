/*
 * Builds the print dialog and runs the print flow from a click to a shared PDF. PrintDialog turns
 * a PrintOptions into radio buttons, a paper list and a label box, and options() reads them back
 * over the given options, so fields with no control pass through unchanged. printActiveBoard
 * copies the active profile, asks the grown-ups question, shows the dialog, then loads the board,
 * renders the PDF and hands it to the share service. keepOptions snapshots the choices at accept,
 * because the dialog is gone once showDialog returns. After each await the flow checks that the
 * widgets it still needs exist.
 */
#include "features/print/print_dialog.h"

#include "app/app_providers.h"
#include "app/app_scope.h"
#include "data/repositories/export_names.h"
#include "features/shared/dialog_parts.h"
#include "features/shared/modal.h"
#include "features/shared/parent_gate.h"
#include "features/talker/board_state.h"
#include "l10n/app_localizations.h"
#include "platform/file_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPageSize>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kalvo {

namespace {

// Heading text for a control; DemiBold is set on a copy of the label's own font, so its family and
// size stay.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setWeight(QFont::DemiBold);
    label->setFont(f);
    return label;
}

// The choices survive the dialog, which is gone once it has finished. A plain function: lambdas inside coroutines
// are a GCC 12 hazard.
std::shared_ptr<PrintOptions> keepOptions(PrintDialog* dialog) {
    auto chosen = std::make_shared<PrintOptions>();
    // The dialog is the connection's context, so the connection ends with the dialog; the shared
    // pointer keeps the copied options alive for the caller after that.
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, chosen] { *chosen = dialog->options(); });
    return chosen;
}

} // namespace

PrintDialog::PrintDialog(const AppLocalizations& texts, const PrintOptions& initial, QWidget* parent)
    : QDialog(parent)
    , _initial(initial) {
    setObjectName(QStringLiteral("PrintDialog"));
    setAccessibleName(texts.printBoard());
    QVBoxLayout* column = dialogColumn(this, texts.printBoard());

    _allPages = new QRadioButton(texts.printAllPages(), this);
    _shownPage = new QRadioButton(texts.printShownPage(), this);
    auto* pages = new QButtonGroup(this);
    pages->addButton(_allPages);
    pages->addButton(_shownPage);
    (initial.allPages ? _allPages : _shownPage)->setChecked(true);
    column->addWidget(_allPages);
    column->addWidget(_shownPage);
    column->addSpacing(12);

    auto* paperTitle = caption(texts.printPaper(), this);
    _paper = new QComboBox(this);
    _paper->setAccessibleName(texts.printPaper());
    paperTitle->setBuddy(_paper);
    // The shown name comes from Qt's page size; the item data is the enum's integer, which
    // options() casts back to PaperSize.
    _paper->addItem(QPageSize(QPageSize::A4).name(), int(PaperSize::A4));
    _paper->addItem(QPageSize(QPageSize::Letter).name(), int(PaperSize::Letter));
    // Selects the item whose data equals the initial paper.
    _paper->setCurrentIndex(_paper->findData(int(initial.paper)));
    column->addWidget(paperTitle);
    column->addSpacing(4);
    column->addWidget(_paper, 0, Qt::AlignLeading);
    column->addSpacing(12);

    _asScreen = new QRadioButton(texts.printCellsAsScreen(), this);
    _fitted = new QRadioButton(texts.printCellsFitted(), this);
    auto* cells = new QButtonGroup(this);
    cells->addButton(_asScreen);
    cells->addButton(_fitted);
    (initial.fitted ? _fitted : _asScreen)->setChecked(true);
    column->addWidget(_asScreen);
    column->addWidget(_fitted);
    column->addSpacing(12);

    _labels = new QCheckBox(texts.settingsShowLabels(), this);
    _labels->setChecked(initial.showLabels);
    column->addWidget(_labels);
    column->addSpacing(16);

    const auto actions = addDialogActions(column, {texts.cancel(), texts.printBoard()});
    // actions[1] is the print button; making it default lets Enter print.
    actions[1]->setDefault(true);
    connect(actions[0], &QPushButton::clicked, this, &QDialog::reject);
    connect(actions[1], &QPushButton::clicked, this, &QDialog::accept);
}

PrintOptions PrintDialog::options() const {
    // Starting from the initial options keeps shownPageId, which no control here can change.
    PrintOptions options = _initial;
    options.allPages = _allPages->isChecked();
    options.paper = PaperSize(_paper->currentData().toInt());
    options.fitted = _fitted->isChecked();
    options.showLabels = _labels->isChecked();
    return options;
}

QCoro::Task<void> printActiveBoard(QWidget* anchor, AppScope& scope) {
    const Profile* active = activeProfileProvider(scope).valueOrNull();
    if (!active || !anchor)
        co_return;
    // Copied so the flow keeps the same profile values across the awaits below.
    const Profile profile = *active;
    QPointer<QWidget> from(anchor);
    // Taken before any await, so the result can still be shown in the window if the anchor itself
    // is destroyed meanwhile.
    const QPointer<QWidget> window = anchor->window();
    if (!co_await showParentGate(anchor, scope) || !from)
        co_return;
    const AppLocalizations texts = l10n(scope);
    PrintOptions initial;
    // The default paper follows the system locale, not the profile's language.
    initial.paper = defaultPaperFor(QLocale());
    initial.showLabels = profile.showLabels;
    initial.shownPageId = currentPageIdProvider(scope).get().value_or(QString());
    // No parent: the choices are read through keepOptions, not from the dialog after it finishes.
    auto* dialog = new PrintDialog(texts, initial);
    const auto chosen = keepOptions(dialog);
    if (!co_await showDialog(from, dialog))
        co_return;
    ShareSheet* share = scope.platform().share;
    AssetBundle* assets = scope.platform().assets;
    bool saved = false;
    try {
        // Thrown only to reach the catch below, which reports the failure.
        if (!share || !assets)
            throw std::runtime_error("no share service");
        const PrintBoard board = co_await loadPrintBoard(databaseProvider(scope), profile.id);
        QByteArray pdf = printBoardPdf(board, *chosen, *assets, printTextsFor(profile.languageCode));
        const QString name = exportFileStem(profile.name) + QStringLiteral("_board.pdf");
        const QString mime = QStringLiteral("application/pdf");
        saved = co_await share->share(std::move(pdf), name, mime);
        if (!saved)
            co_return; // cancelled: nothing to say
    } catch (...) {
        // Any failure from loading, rendering or sharing ends here and shows printFailed.
        saved = false;
    }
    // Reached only after a save or a failure; a cancelled share has already returned.
    if (window)
        showSnackbar(window, saved ? texts.printDone() : texts.printFailed());
}

} // namespace kalvo
