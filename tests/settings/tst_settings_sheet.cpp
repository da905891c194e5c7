/*
 * Exercises the settings sheet of a running app over test fakes, with two profiles written to the
 * database before the app starts. seedProfiles writes them through a separate AppScope, start
 * launches the app and waits until a profile is active and the board shows tiles, and openSettings
 * opens the sheet from the talker's action button and waits until it has settled and loaded. Tests
 * drive sliders, switches, lists and dialogs as a user would, then check the stored profile row,
 * the active profile the app publishes and what the sheet and board show. record collects each
 * value the active profile takes, so a test can check the exact sequence of writes.
 */
#include "app/app_main.h"
#include "app/app_providers.h"
#include "app/app_scope.h"
#include "app/backup_providers.h"
#include "app/kalvo_app.h"
#include "data/db/app_database.h"
#include "data/repositories/auto_backup.h"
#include "data/repositories/vocab_seeder.h"
#include "features/settings/grid_size_section.h"
#include "features/settings/language_picker.h"
#include "features/settings/profile_manage.h"
#include "features/settings/settings_controls.h"
#include "features/settings/settings_sheet.h"
#include "features/settings/speaker_row.h"
#include "data/repositories/profile_store.h"
#include "features/talker/board_button_tile.h"
#include "features/shared/parent_gate.h"
#include "features/sync/sync_section.h"
#include "features/talker/board_grid.h"
#include "features/talker/board_state.h"
#include "features/talker/talker_screen.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

using namespace kalvo;
using kalvo::test::await;

namespace {

// A voice entry as the fake speech engine lists it: a name and a locale string.
QVariantMap voice(const char* name, const char* locale) {
    return {{QStringLiteral("name"), QString::fromLatin1(name)},
            {QStringLiteral("locale"), QString::fromLatin1(locale)}};
}

// The centre of the slider's handle when it stands at step.
QPoint handleAt(QSlider* slider, int step) {
    // Fills the style option the way the slider paints itself at step, so the style can report
    // where the handle would stand.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = step;
    option.sliderValue = step;
    // A right-to-left layout reverses the slider's direction and an inverted appearance reverses
    // it back, hence the inequality.
    option.upsideDown = slider->invertedAppearance() != (slider->layoutDirection() == Qt::RightToLeft);
    // In the slider's own coordinates, ready for mouse events sent to the slider.
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// The top-most panel once it stands still (a sheet rises from the bottom edge first).
template <class T> T* settledPanel(QWidget* window) {
    T* panel = nullptr;
    // The QTRY macros return on failure and need a void function, hence the lambda; panel is then
    // null or returned before it has settled.
    [&] {
        QTRY_VERIFY((panel = qobject_cast<T*>(test::openDialog(window))));
        // Settled means the panel's geometry lies wholly inside its parent's rectangle.
        QTRY_VERIFY(panel->parentWidget()->rect().contains(panel->geometry()));
    }();
    return panel;
}

} // namespace

class TestSettingsSheet : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestPlatform> _fakes;
    std::unique_ptr<RunningApp> _app;
    QString _anna, _ben; // English, oldest; German

    AppScope& scope() { return _app->scope(); }
    AppDatabase& db() { return databaseProvider(scope()); }
    KalvoApp* root() { return _app->root(); }
    TalkerScreen* talker() { return root()->findChild<TalkerScreen*>(); }
    const Profile& active() { return activeProfileProvider(scope()).value(); }
    // The button at row, col of the profile's home page.
    BoardButton homeButton(const QString& profileId, int row, int col) {
        // Finds the profile's single board, then the button at row and col of that board's root
        // page.
        const Board board = await(db().boards.getSingle(Query().where(QStringLiteral("profile_id"), profileId)));
        return await(db().boardButtons.getSingle(Query()
                                                     .where(QStringLiteral("page_id"), board.rootPageId)
                                                     .where(QStringLiteral("row"), row)
                                                     .where(QStringLiteral("col"), col)));
    }
    Profile stored(const QString& id) {
        return await(db().profiles.getSingle(Query().where(QStringLiteral("id"), id)));
    }

    // Two seeded profiles, written before the application starts: Anna (English, the oldest) and Ben (German).
    void seedProfiles() {
        // A scope of its own over the same fakes, so the rows land in the database the app opens
        // later.
        AppScope seeding(_fakes->platform());
        auto seed = [&](const char* language, const char* name, qint64 createdAt) {
            const QString id = await(vocabSeederProvider(seeding).createSeededProfile(QString::fromLatin1(language),
                                                                                      QString::fromLatin1(name)));
            await(databaseProvider(seeding).profiles.update(
                Query().where(QStringLiteral("id"), id),
                ProfilesCompanion{.createdAt = QDateTime::fromSecsSinceEpoch(createdAt)}));
            return id;
        };
        _anna = seed("en", "Anna", 1000);
        _ben = seed("de", "Ben", 2000);
    }

    void start(QSize size = {1280, 860}) {
        _fakes->preferences.values[QStringLiteral("kalvo_onboarding_done")] = true; // no introduction over the board
        _app = startKalvoApp(_fakes->platform());
        root()->resize(size);
        root()->show();
        QVERIFY(QTest::qWaitForWindowExposed(root()));
        // Waits for an active profile and visible tiles, so every test begins on a drawn board.
        QTRY_VERIFY(activeProfileProvider(scope()).hasValue());
        QTRY_VERIFY(!talker()->grid()->visibleTiles().isEmpty());
    }

    SettingsSheet* openSettings() {
        QToolButton* action = talker()->actionButton(TalkerScreen::Action::Settings);
        // QVERIFY returns on failure and needs a void function, hence the lambda.
        [&] { QVERIFY(action && action->isVisible()); }();
        QTest::mouseClick(action, Qt::LeftButton);
        SettingsSheet* sheet = settledPanel<SettingsSheet>(root());
        // Waits until the sheet has finished loading, so its controls show the stored values.
        [&] { QTRY_VERIFY(!sheet->loading()); }();
        return sheet;
    }

    // Every value the active profile takes from now on, read with the given field.
    template <class F> std::shared_ptr<QVariantList> record(F field) {
        auto values = std::make_shared<QVariantList>();
        auto& cell = activeProfileProvider(scope());
        // Connected with this as context, so the connection lasts as long as the cell; values is
        // shared, so the list outlives this call while the lambda keeps filling it.
        connect(&cell, &Cell::changed, this, [&cell, values, field] {
            // Changes that leave the cell without a value add nothing.
            if (cell.hasValue())
                values->append(QVariant::fromValue(field(cell.value())));
        });
        return values;
    }

    template <class W> static void clickCentre(W* w) {
        // Raises the widget's window first, so the click reaches the widget and not a window over
        // it.
        w->window()->raise();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // Clicks one of the sheet's buttons and returns the dialog it opens over the sheet.
    template <class T> T* openFrom(SettingsSheet* sheet, QPushButton* button) {
        // Scrolls the button into view before clicking its centre.
        sheet->scrollArea()->ensureWidgetVisible(button);
        clickCentre(button);
        // Waits until a dialog other than the sheet is on top, then until it has settled.
        [&] { QTRY_VERIFY(test::openDialog(root()) != sheet); }();
        return settledPanel<T>(root());
    }
    void answerGate() {
        ParentGateDialog* gate = settledPanel<ParentGateDialog>(root());
        [&] { QVERIFY(gate); }();
        QTest::keyClicks(gate->answerField(), QString::number(gate->a() * gate->b()));
        QTest::keyClick(gate->answerField(), Qt::Key_Return);
    }
    // Anna's profile file as the export writes it, at path.
    QString exportedAnna(SettingsSheet* sheet) {
        clickCentre(sheet->exportButton());
        [&] { QTRY_COMPARE(_fakes->share.shared.size(), size_t(1)); }();
        // Writes the shared bytes under the fakes' root, so an import can read them back as a
        // chosen file.
        const QString path = _fakes->root() + QStringLiteral("/anna.kalvo.json");
        QFile out(path);
        const QByteArray bytes = _fakes->share.shared.back().bytes;
        [&] { QVERIFY(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size()); }();
        return path;
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        _fakes = std::make_unique<test::TestPlatform>();
        // Three installed voices: two English ones whose locales use different separators, and one
        // German.
        _fakes->speech.voiceList = QVariantList{voice("Zoe", "en_GB"), voice("Alex", "en-US"), voice("Hans", "de-DE")};
    }
    void cleanup() {
        _app.reset();
        _fakes.reset();
    }

    void writesOnlyGivenColumns() {
        seedProfiles();
        start();
        auto& notifier = activeProfileNotifier(scope());
        // Only voiceName is given, so every other column of Anna's row must stay as stored;
        // expected is then changed field by field and compared with the whole row.
        await(notifier.updateSettings({.voiceName = QStringLiteral("Zoe")}));
        Profile expected = stored(_anna);
        QCOMPARE(expected.voiceName, QStringLiteral("Zoe"));

        // A language change returns the voice to automatic choice, unless a voice comes with it.
        await(notifier.updateSettings({.languageCode = QStringLiteral("fr")}));
        expected.languageCode = QStringLiteral("fr");
        // The language change alone clears the stored voice.
        expected.voiceName = QString();
        QCOMPARE(stored(_anna), expected);
        await(notifier.updateSettings({.languageCode = QStringLiteral("en"), .voiceName = QStringLiteral("Alex")}));
        expected.languageCode = QStringLiteral("en");
        expected.voiceName = QStringLiteral("Alex");
        QCOMPARE(stored(_anna), expected);

        // Accessibility values follow the same rule: only the given columns change.
        await(notifier.updateAccessibility({.acceptDelayMs = 300, .scanningEnabled = true}));
        expected.acceptDelayMs = 300;
        expected.scanningEnabled = true;
        QCOMPARE(stored(_anna), expected);
        // The published profile equals the stored row after the write.
        QCOMPARE(active(), expected); // the re-read row is published
        // Ben's row keeps acceptDelayMs 0, so the writes touched only the active profile.
        QCOMPARE(stored(_ben).acceptDelayMs, qint64(0));
    }

    void switchDuringWriteWins() {
        seedProfiles();
        start();
        auto& notifier = activeProfileNotifier(scope());
        // The store runs requests in order: the switch reads Ben before the write re-reads Anna.
        auto write = notifier.updateSettings({.speechRate = 0.9});
        await(notifier.switchTo(_ben));
        // Awaited after the switch, yet it still lands on Anna, the profile it was started for,
        // while Ben stays active.
        await(std::move(write));
        QCOMPARE(active().id, _ben);
        QCOMPARE(stored(_anna).speechRate, 0.9);
    }

    void switchShowsTheNewHomePage() {
        seedProfiles();
        start();
        // Open a sub-page of Anna's board, then switch.
        const Board annaBoard = await(db().boards.getSingle(Query().where(QStringLiteral("profile_id"), _anna)));
        const auto pages = await(db().pages.get(Query().where(QStringLiteral("board_id"), annaBoard.id)));
        const auto sub =
            std::find_if(pages.begin(), pages.end(), [&](const Page& p) { return p.id != annaBoard.rootPageId; });
        QVERIFY(sub != pages.end());
        currentPageIdProvider(scope()).set(sub->id);
        // A sentence item before the switch, to show below that the switch leaves the sentence
        // alone.
        sentenceProvider(scope()).add({QStringLiteral("I"), QStringLiteral("I"), QString()});
        // Waits until the buttons shown are those of the sub-page.
        QTRY_VERIFY(currentButtonsProvider(scope()).hasValue() &&
                    currentButtonsProvider(scope()).value().front().pageId == sub->id);

        await(activeProfileNotifier(scope()).switchTo(_ben));
        // The switch drops the chosen page, so the talker falls back to the new profile's root
        // page.
        QCOMPARE(currentPageIdProvider(scope()).get(), std::nullopt);
        const Board benBoard = await(db().boards.getSingle(Query().where(QStringLiteral("profile_id"), _ben)));
        QTRY_VERIFY(!currentButtonsProvider(scope()).value().empty() &&
                    currentButtonsProvider(scope()).value().front().pageId == benBoard.rootPageId);
        QTRY_VERIFY(talker()->onRootPage());
        QCOMPARE(sentenceProvider(scope()).items().size(), size_t(1)); // nothing else is cleared
    }

    // The grid size shows the home page's extent until chosen; a choice is written at once, drawn at once, kept
    // across a restart, and belongs to its profile alone.
    void gridSize() {
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        auto* section = sheet->findChild<GridSizeSection*>();
        QVERIFY(section);
        BoardGrid* grid = talker()->grid();
        const RootGrid home = rootGridProvider(scope()).value();
        QCOMPARE(section->rowsBox()->currentData().toInt(), int(home.rows));
        QCOMPARE(section->colsBox()->currentData().toInt(), int(home.cols));
        // The lists offer 10 row counts and 12 column counts, each starting at 1.
        QCOMPARE(section->rowsBox()->count(), 10);
        QCOMPARE(section->colsBox()->count(), 12);
        QCOMPARE(section->rowsBox()->itemData(0).toInt(), 1);
        QVERIFY(!section->rowsBox()->accessibleName().isEmpty());

        // The wheel scrolls the sheet past the lists and changes nothing.
        const QPoint centre = section->rowsBox()->rect().center();
        // One wheel notch downward, sent straight to the rows box; the value must stay, so a wheel
        // over the list never changes the size.
        QWheelEvent wheel(centre, section->rowsBox()->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(section->rowsBox(), &wheel);
        QCOMPARE(section->rowsBox()->currentData().toInt(), int(home.rows));
        // Chosen from the lists with the keyboard, as a person would.
        section->rowsBox()->setFocus();
        // Each Up moves one entry toward smaller counts, so from a home extent of 5 rows two
        // presses reach 3.
        for (int i = int(home.rows); i > 3; --i)
            QTest::keyClick(section->rowsBox(), Qt::Key_Up);
        // Each press is written at once; the stored row reaches 3 rows here and 4 columns below.
        QTRY_COMPARE(stored(_anna).gridRows, qint64(3));
        section->colsBox()->setFocus();
        for (int i = int(home.cols); i > 4; --i)
            QTest::keyClick(section->colsBox(), Qt::Key_Up);
        QTRY_COMPARE(stored(_anna).gridCols, qint64(4));
        // The grid takes the new limits, and its geometry then shows exactly 3 rows and 4 columns
        // per window.
        QTRY_COMPARE(grid->inputs().maxRows, 3);
        QTRY_COMPARE(grid->inputs().maxCols, 4);
        QTRY_COMPARE(grid->geometry().rowsPerWindow(), 3);
        QCOMPARE(grid->geometry().colsPerWindow(), 4);
        QCOMPARE(section->rowsBox()->currentData().toInt(), 3);
        // Ben's row keeps the Profile default.
        QCOMPARE(stored(_ben).gridRows, Profile{}.gridRows);

        // The other profile keeps its own board size.
        await(activeProfileNotifier(scope()).switchTo(_ben));
        // After switching to Ben, grid and list show his home page's extent again; switching back
        // brings back 3 rows.
        QTRY_COMPARE(grid->inputs().maxRows, int(rootGridProvider(scope()).value().rows));
        QTRY_COMPARE(section->rowsBox()->currentData().toInt(), int(rootGridProvider(scope()).value().rows));
        await(activeProfileNotifier(scope()).switchTo(_anna));
        QTRY_COMPARE(grid->inputs().maxRows, 3);

        // A restart draws the chosen size.
        _app.reset();
        // start runs again over the same fakes, so the database keeps Anna's choice and she is
        // active again.
        start();
        QCOMPARE(active().id, _anna);
        QTRY_COMPARE(talker()->grid()->inputs().maxRows, 3);
        QTRY_COMPARE(talker()->grid()->inputs().maxCols, 4);
    }

    void failedProfile() {
        // A broken starter vocabulary leaves the first start without a profile.
        test::FakeAssets assets;
        // Real assets are used, except the starter vocabulary, which is replaced by text that does
        // not parse.
        assets.realAssets = true;
        assets.files[QStringLiteral("assets/vocab/starter.json")] = "{ broken";
        Platform platform = _fakes->platform();
        platform.assets = &assets;
        _app = startKalvoApp(platform);
        root()->show();
        // The active profile cell then holds an error instead of a value.
        QTRY_VERIFY(activeProfileProvider(scope()).hasError());
        auto& notifier = activeProfileNotifier(scope());
        // Both updates finish without an active profile, and no profile row is created by them.
        await(notifier.updateSettings({.speechRate = 0.9}));
        await(notifier.updateAccessibility({.incognito = true}));
        QVERIFY(await(db().profiles.get()).empty());

        SettingsSheet sheet(scope());
        // A sheet built now shows the provider's error text as its load error.
        QVERIFY(!sheet.loadError().isEmpty());
        QCOMPARE(sheet.loadError(), activeProfileProvider(scope()).errorText());
    }

    void dragWritesEachStep() {
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        StepSlider* rate = sheet->speechRateSlider();
        sheet->scrollArea()->ensureWidgetVisible(rate);
        QCOMPARE(rate->value(), 5);
        // Recording starts while the slider stands at step 5, a rate of 0.5, so only the drag's
        // writes are collected.
        auto rates = record([](const Profile& p) { return p.speechRate; });
        // A slow drag from 0.5 to 0.8 passes every step.
        QTest::mousePress(rate, Qt::LeftButton, {}, handleAt(rate, 5));
        for (int step = 6; step <= 8; ++step) {
            QTest::mouseMove(rate, handleAt(rate, step));
            QTRY_COMPARE(rates->size(), qsizetype(step - 5));
        }
        QTest::mouseRelease(rate, Qt::LeftButton, {}, handleAt(rate, 8));
        QCOMPARE(*rates, (QVariantList{0.6, 0.7, 0.8}));
        QCOMPARE(stored(_anna).speechRate, 0.8);
        // The ends hold.
        QTest::keyClick(rate, Qt::Key_End);
        QTest::keyClick(rate, Qt::Key_Right);
        QTRY_COMPARE(stored(_anna).speechRate, 1.0);
        QTest::keyClick(rate, Qt::Key_Home);
        QTest::keyClick(rate, Qt::Key_Left);
        QTRY_COMPARE(stored(_anna).speechRate, 0.2);
        QCOMPARE(*rates, (QVariantList{0.6, 0.7, 0.8, 1.0, 0.2}));
    }

    void sliderSteps_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QVariantList>("written");
        QTest::addColumn<QString>("title");
        // Each row gives the slider, a key, its press count, the values written in order, and the
        // title expected afterwards, empty for pitch, which has no title. A press count above the
        // written count checks that a range end writes nothing more: pitch stops at 0.5 and 2.0,
        // the interval at 500 ms.
        QTest::newRow("pitch down to 0.5") << "pitch" << int(Qt::Key_Left) << 3 << QVariantList{0.75, 0.5} << "";
        QTest::newRow("pitch up to 2.0") << "pitch" << int(Qt::Key_Right) << 5 << QVariantList{1.25, 1.5, 1.75, 2.0}
                                         << "";
        QTest::newRow("delay in 100 ms steps")
            << "delay" << int(Qt::Key_Right) << 2 << QVariantList{100, 200} << "Touch hold time: 200 ms";
        QTest::newRow("delay up to 1000 ms")
            << "delay" << int(Qt::Key_End) << 1 << QVariantList{1000} << "Touch hold time: 1000 ms";
        QTest::newRow("interval in 0.5 s steps")
            << "interval" << int(Qt::Key_Left) << 3 << QVariantList{1000, 500} << "Scanning speed: 0.5 s";
        QTest::newRow("interval up to 4 s")
            << "interval" << int(Qt::Key_End) << 1 << QVariantList{4000} << "Scanning speed: 4.0 s";
    }
    void sliderSteps() {
        QFETCH(QString, slider);
        QFETCH(int, key);
        QFETCH(int, presses);
        QFETCH(QVariantList, written);
        QFETCH(QString, title);
        seedProfiles();
        // The interval row shows only while scanning is on, so scanning is stored before the app
        // starts, through a temporary scope destroyed at the end of the statement.
        if (slider == QLatin1String("interval")) // shown only while scanning is on
            await(databaseProvider(*std::make_unique<AppScope>(_fakes->platform()))
                      .profiles.update(Query().where(QStringLiteral("id"), _anna),
                                       ProfilesCompanion{.scanningEnabled = true}));
        start();
        SettingsSheet* sheet = openSettings();
        const std::map<QString, std::pair<StepSlider*, QLabel*>> sliders{
            {QStringLiteral("pitch"), {sheet->pitchSlider(), nullptr}},
            {QStringLiteral("delay"), {sheet->acceptDelaySlider(), sheet->acceptDelayTitle()}},
            {QStringLiteral("interval"), {sheet->scanIntervalSlider(), sheet->scanIntervalTitle()}}};
        // pitch has no title label, so the title checks are skipped for it.
        const auto [control, titleLabel] = sliders.at(slider);
        if (titleLabel)
            QCOMPARE(titleLabel->text(), slider == QLatin1String("delay") ? QStringLiteral("Touch hold time: 0 ms")
                                                                          : QStringLiteral("Scanning speed: 1.5 s"));
        auto values = record([&](const Profile& p) {
            return slider == QLatin1String("pitch")   ? QVariant(p.pitch)
                   : slider == QLatin1String("delay") ? QVariant(p.acceptDelayMs)
                                                      : QVariant(p.scanIntervalMs);
        });
        // One step at a time, as a slow drag would go.
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(control, Qt::Key(key));
            // Waits only on presses that should write; the others run on without waiting.
            if (i < written.size())
                QTRY_COMPARE(values->size(), i + 1);
        }
        // A short pause lets any unexpected write arrive before the count is checked.
        QTest::qWait(20);
        QCOMPARE(values->size(), written.size());
        for (qsizetype i = 0; i < written.size(); ++i)
            QCOMPARE(values->at(i).toDouble(), written.at(i).toDouble());
        if (titleLabel)
            QCOMPARE(titleLabel->text(), title);
    }

    void switches_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("speak each word") << 0;
        QTest::newRow("show labels") << 1;
        QTest::newRow("auditory cues") << 2;
        QTest::newRow("incognito") << 3;
    }
    void switches() {
        QFETCH(int, row);
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        // Each switch row paired with the profile field it controls; the data row's index picks
        // one.
        const std::vector<std::pair<SwitchRow*, std::function<bool(const Profile&)>>> rows{
            {sheet->speakEachWordRow(), [](const Profile& p) { return p.speakEachWord; }},
            {sheet->showLabelsRow(), [](const Profile& p) { return p.showLabels; }},
            {sheet->auditoryCuesRow(), [](const Profile& p) { return p.auditoryCues; }},
            {sheet->incognitoRow(), [](const Profile& p) { return p.incognito; }}};
        auto [control, field] = rows[size_t(row)];
        const bool before = field(stored(_anna));
        // The switch starts out showing the stored value.
        QCOMPARE(control->value(), before);
        sheet->scrollArea()->ensureWidgetVisible(control);
        clickCentre(control);
        // A click on the row flips the stored value, the published value and the switch itself.
        QTRY_COMPARE(field(stored(_anna)), !before);
        QTRY_COMPARE(field(active()), !before);
        QCOMPARE(control->value(), !before);
        // The switch itself, or Space on it, turns it back.
        control->toggle()->setFocus();
        QTest::keyClick(control->toggle(), Qt::Key_Space);
        QTRY_COMPARE(field(stored(_anna)), before);
    }

    void scanningShowsInterval() {
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        // The interval row starts hidden, as scanning is off.
        QVERIFY(sheet->scanIntervalRow()->isHidden());
        clickCentre(sheet->scanningRow());
        QTRY_VERIFY(active().scanningEnabled);
        QVERIFY(!sheet->scanIntervalRow()->isHidden());
        // Turning scanning on shows the interval row with its 1.5 s title; turning it off hides
        // the row again.
        QCOMPARE(sheet->scanIntervalTitle()->text(), QStringLiteral("Scanning speed: 1.5 s"));
        clickCentre(sheet->scanningRow());
        QTRY_VERIFY(!active().scanningEnabled);
        QVERIFY(sheet->scanIntervalRow()->isHidden());
    }

    void voiceList() {
        seedProfiles();
        // Anna's stored voice names one the fake engine does not list.
        await(databaseProvider(*std::make_unique<AppScope>(_fakes->platform()))
                  .profiles.update(Query().where(QStringLiteral("id"), _anna),
                                   ProfilesCompanion{.voiceName = QStringLiteral("Not installed")}));
        start();
        SettingsSheet* sheet = openSettings();
        QComboBox* list = sheet->voiceList();
        QTRY_VERIFY(!sheet->voiceRow()->isHidden());
        QVERIFY(sheet->voiceWarning()->isHidden());
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        QCOMPARE(texts, (QStringList{"Auto (Alex)", "Alex", "Zoe"})); // best first; no German voice
        QCOMPARE(list->currentIndex(), 0);                            // the stored voice is not installed
        // The list's width is capped at 220 pixels.
        QVERIFY(list->maximumWidth() <= 220);

        // Choosing a voice stores it, then speaks the title with it.
        _fakes->speech.calls.clear();
        list->setFocus();
        // End selects the last entry, Zoe, at index 2.
        QTest::keyClick(list, Qt::Key_End);
        QTRY_COMPARE(stored(_anna).voiceName, QStringLiteral("Zoe"));
        QTRY_COMPARE(_fakes->speech.spoken(), QStringList{"Kalvo AAC"});
        const QStringList calls = _fakes->speech.calls;
        // The recorded calls must show setVoice for Zoe before the speak call; on failure they are
        // printed.
        QVERIFY2(calls.indexOf(QStringLiteral("setVoice Zoe|en_GB")) < calls.indexOf(QStringLiteral("speak Kalvo AAC")),
                 qPrintable(calls.join(QLatin1Char(','))));
        QCOMPARE(list->currentIndex(), 2);
        // The automatic entry stores "".
        QTest::keyClick(list, Qt::Key_Home);
        // Waits until the stored name is empty.
        QTRY_COMPARE(stored(_anna).voiceName, QString());
        QCOMPARE(list->currentIndex(), 0);
    }

    // The speaker row shows only for a language with such forms; a choice relabels the board at once, and back.
    void speakerSetting() {
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        auto* row = sheet->findChild<SpeakerRow*>();
        QVERIFY(row);
        QTest::qWait(20);
        QVERIFY(row->isHidden()); // English has no speaker forms
        // Switching Anna to Hebrew shows the row with three choices, the first one selected.
        await(activeProfileNotifier(scope()).updateSettings({.languageCode = QStringLiteral("he")}));
        QTRY_VERIFY(!row->isHidden());
        QCOMPARE(row->choices()->currentIndex(), 0);
        QCOMPARE(row->choices()->count(), 3);
        // Counts the board buttons of any profile whose label is exactly this text.
        const auto withLabel = [&](const char* label) {
            return await(db().boardButtons.get(Query().where(QStringLiteral("label"), QString::fromUtf8(label)))).size();
        };
        // One button carries this form before any choice is made.
        QCOMPARE(withLabel("אוהב"), size_t(1));

        row->choices()->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so the
        // test emits it to act as the choice.
        emit row->choices()->activated(1);
        // Choice 1 rewrites the labels in the database and is stored as the "feminine" speaker
        // option.
        QTRY_COMPARE(withLabel("אוהבת"), size_t(1));
        QCOMPARE(withLabel("אוהב"), size_t(0));
        QTRY_COMPARE(withLabel("לא יודעת"), size_t(1));
        // The choices are disabled while the option is written and the board refreshed, and
        // enabled once that is done.
        QTRY_VERIFY(row->choices()->isEnabled()); // the option is stored and the refresh done
        QCOMPARE(await(profileStoreProvider(scope()).options(_anna)).at(QStringLiteral("speaker")),
                 QStringLiteral("feminine"));
        // The tiles follow the store.
        const auto shown = [&](const QString& label) {
            const QList<BoardButtonTile*> tiles = talker()->grid()->visibleTiles();
            return std::any_of(tiles.begin(), tiles.end(), [&](const auto* t) { return t->button().label == label; });
        };
        // The visible tiles take the new label as well.
        QTRY_VERIFY(shown(QStringLiteral("אוהבת")));

        row->choices()->setCurrentIndex(0);
        emit row->choices()->activated(0);
        // Choice 0 brings back the first forms.
        QTRY_COMPARE(withLabel("אוהב"), size_t(1));
        QCOMPARE(withLabel("אוהבת"), size_t(0));
        QTRY_COMPARE(withLabel("לא יודע"), size_t(1));
        QTRY_VERIFY(row->choices()->isEnabled());

        await(activeProfileNotifier(scope()).updateSettings({.languageCode = QStringLiteral("de")}));
        // German has no speaker forms, so the row hides again.
        QTRY_VERIFY(row->isHidden());
    }

    void languageChange() {
        // Only a German voice is installed, while Anna is English with Zoe stored.
        _fakes->speech.voiceList = QVariantList{voice("Hans", "de-DE")}; // no English voice
        seedProfiles();
        await(databaseProvider(*std::make_unique<AppScope>(_fakes->platform()))
                  .profiles.update(Query().where(QStringLiteral("id"), _anna),
                                   ProfilesCompanion{.voiceName = QStringLiteral("Zoe")}));
        start();
        SettingsSheet* sheet = openSettings();
        // With no voice for the profile's language the warning shows in place of the voice row.
        QTRY_VERIFY(!sheet->voiceWarning()->isHidden());
        QVERIFY(sheet->voiceRow()->isHidden());
        QCOMPARE(sheet->languageRow()->subtitle(), QStringLiteral("English"));

        clickCentre(sheet->languageRow());
        LanguagePickerSheet* picker = settledPanel<LanguagePickerSheet>(root());
        // The picker opens with the current language, English, as its current row.
        QCOMPARE(picker->list()->currentIndex().data(LanguagePickerSheet::CodeRole).toString(), QStringLiteral("en"));
        QTest::keyClicks(picker->searchField(), QStringLiteral("deu"));
        // Return takes the first match of the search.
        QTest::keyClick(picker->searchField(), Qt::Key_Return);

        QTRY_COMPARE(active().languageCode, QStringLiteral("de"));
        // The language change cleared the voice.
        QCOMPARE(stored(_anna).voiceName, QString());
        // The new value comes after the board's refresh into the new language.
        QCOMPARE(homeButton(_anna, 0, 0).label, QStringLiteral("ich"));
        QVERIFY(test::openDialog(root()) == sheet); // the settings stay open, now in German
        // The sheet's texts follow the new language.
        QTRY_COMPARE(sheet->accessibleName(), QStringLiteral("Einstellungen"));
        QCOMPARE(sheet->languageRow()->subtitle(), QStringLiteral("Deutsch"));
        // A German voice exists, so the voice row is back with Hans as the automatic choice.
        QTRY_VERIFY(!sheet->voiceRow()->isHidden());
        QVERIFY(sheet->voiceWarning()->isHidden());
        QCOMPARE(sheet->voiceList()->itemText(0), QStringLiteral("Auto (Hans)"));

        // Dismissing the picker keeps the language.
        clickCentre(sheet->languageRow());
        settledPanel<LanguagePickerSheet>(root());
        // Clicking outside dismisses the picker; the sheet is on top again and the stored language
        // stays.
        test::clickOutside(root());
        QTRY_VERIFY(test::openDialog(root()) == sheet);
        QTest::qWait(20);
        QCOMPARE(stored(_anna).languageCode, QStringLiteral("de"));

        // The same language again still resets the voice and refreshes the board: a French starter label becomes
        // German.
        const BoardButton first = homeButton(_anna, 0, 0);
        // Changes one home label by hand and stores Hans, to see both reset when the same language
        // is chosen again.
        await(db().boardButtons.update(Query().where(QStringLiteral("id"), first.id),
                                       BoardButtonsCompanion{.label = QStringLiteral("je")}));
        await(activeProfileNotifier(scope()).updateSettings({.voiceName = QStringLiteral("Hans")}));
        clickCentre(sheet->languageRow());
        picker = settledPanel<LanguagePickerSheet>(root());
        QTest::keyClicks(picker->searchField(), QStringLiteral("deu"));
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        // The voice is cleared and the label restored, though the language did not change.
        QTRY_COMPARE(active().voiceName, QString());
        QCOMPARE(homeButton(_anna, 0, 0).label, QStringLiteral("ich"));
    }

    void exportThenImport() {
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        // A cancelled save dialog reports nothing.
        _fakes->share.accept = false;
        clickCentre(sheet->exportButton());
        // A fixed wait, as nothing is expected to appear.
        QTest::qWait(100);
        QCOMPARE(test::snackbarText(root()), QString());

        _fakes->share.accept = true;
        clickCentre(sheet->exportButton());
        QTRY_COMPARE(test::snackbarText(root()), QStringLiteral("Profile exported"));
        const auto& file = _fakes->share.shared.back();
        // The file name starts with the profile's name and ends with .kalvo.json.
        QVERIFY2(file.fileName.startsWith(QLatin1String("kalvo_Anna")) && file.fileName.endsWith(".kalvo.json"),
                 qPrintable(file.fileName));
        QCOMPARE(file.mimeType, QStringLiteral("application/json"));

        // Importing the file makes a copy with new ids the active profile.
        const QString path = _fakes->root() + QStringLiteral("/anna.kalvo.json");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(file.bytes) == file.bytes.size());
        out.close();
        // The fake open dialog returns this path next.
        _fakes->fileDialogs.nextFile = path;
        auto* choice = openFrom<ChoiceDialog>(sheet, sheet->importButton());
        QVERIFY(choice);
        clickCentre(choice->answers()[1]); // the file names Anna, who is here: as a new profile
        QTRY_COMPARE(test::snackbarText(root()), QStringLiteral("Profile imported"));
        // The open dialog was offered exactly one file group, named Kalvo, for json files.
        QCOMPARE(_fakes->fileDialogs.lastGroups.size(), size_t(1));
        QCOMPARE(_fakes->fileDialogs.lastGroups[0].label, QStringLiteral("Kalvo"));
        QCOMPARE(_fakes->fileDialogs.lastGroups[0].extensions, QStringList{"json"});
        QVERIFY(active().id != _anna && active().id != _ben);
        QCOMPARE(active().name, QStringLiteral("Anna"));
        // The imported copy is listed third and checked as active.
        QTRY_COMPARE(sheet->profileRows().size(), qsizetype(3));
        QVERIFY(sheet->profileRows()[2]->isChecked());
    }

    void importFailed_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::newRow("not JSON") << QByteArray("this is not json");
        QTest::newRow("another format") << QByteArray(R"({"format": "other", "version": 1})");
        // No file is written for this row, so the chosen path does not exist.
        QTest::newRow("missing file") << QByteArray();
    }
    void importFailed() {
        QFETCH(QByteArray, content);
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        const QString path = _fakes->root() + QStringLiteral("/broken.kalvo.json");
        if (!content.isEmpty()) {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(content) == content.size());
        }
        _fakes->fileDialogs.nextFile = path;
        clickCentre(sheet->importButton());
        QTRY_COMPARE(test::snackbarText(root()), QStringLiteral("Import failed"));
        QCOMPARE(active().id, _anna);
        // Every failed import leaves Anna active and the profile count at two.
        QCOMPARE(await(db().profiles.get()).size(), size_t(2));
    }

    void importNothingChosen() {
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        // nextFile is not set, so the open dialog returns no file; the offered groups show it was
        // still asked.
        clickCentre(sheet->importButton());
        QTRY_VERIFY(!_fakes->fileDialogs.lastGroups.empty());
        QTest::qWait(20);
        // With no file chosen, no snackbar appears and Anna stays active.
        QCOMPARE(test::snackbarText(root()), QString());
        QCOMPARE(active().id, _anna);
    }

    void profileRows() {
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        QList<QRadioButton*> rows;
        QTRY_COMPARE((rows = sheet->profileRows()).size(), qsizetype(2));
        QCOMPARE(rows[0]->text(), QStringLiteral("Anna"));
        // Each row's accessible description is its profile's language code in capitals.
        QCOMPARE(rows[0]->accessibleDescription(), QStringLiteral("EN"));
        QCOMPARE(rows[1]->text(), QStringLiteral("Ben"));
        QCOMPARE(rows[1]->accessibleDescription(), QStringLiteral("DE"));
        QVERIFY(rows[0]->isChecked());
        sheet->scrollArea()->ensureWidgetVisible(rows[1]);
        // Clicking Ben's row makes him active; the checked row moves with it and the language row
        // shows his language.
        clickCentre(rows[1]);
        QTRY_COMPARE(active().id, _ben);
        QVERIFY(sheet->profileRows()[1]->isChecked());
        QVERIFY(!sheet->profileRows()[0]->isChecked());
        QCOMPARE(sheet->languageRow()->subtitle(), QStringLiteral("Deutsch"));
    }

    void createProfile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("created"); // empty: nothing is created
        // A blank name and a cancelled dialog create nothing; a name with spaces around it is
        // stored trimmed.
        QTest::newRow("blank name") << QStringLiteral("   ") << true << QString();
        QTest::newRow("cancelled") << QStringLiteral("Cleo") << false << QString();
        QTest::newRow("trimmed name") << QStringLiteral("  Cleo ") << true << QStringLiteral("Cleo");
    }
    void createProfile() {
        QFETCH(QString, name);
        QFETCH(bool, confirm);
        QFETCH(QString, created);
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        sheet->scrollArea()->ensureWidgetVisible(sheet->newProfileButton());
        clickCentre(sheet->newProfileButton());
        QTRY_VERIFY(test::openDialog(root()) != sheet);
        QDialog* dialog = settledPanel<QDialog>(root());
        auto* field = dialog->findChild<QLineEdit*>();
        // The name field has focus once the dialog has opened.
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, name);
        // The language starts as the active profile's; the picker replaces it.
        auto* language = dialog->findChild<NavRow*>();
        QCOMPARE(language->subtitle(), QStringLiteral("English"));
        clickCentre(language);
        LanguagePickerSheet* picker = settledPanel<LanguagePickerSheet>(root());
        QTest::keyClicks(picker->searchField(), QStringLiteral("fran"));
        QTest::keyClick(picker->searchField(), Qt::Key_Return);
        // The picker's answer goes to the dialog, whose language row then shows French by its own
        // name.
        QTRY_COMPARE(language->subtitle(), QStringLiteral("Français"));
        // After the picker closes, the creation dialog is on top again.
        QVERIFY(test::openDialog(root()) == dialog);
        if (confirm)
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(test::openDialog(root()) == sheet);

        if (created.isEmpty()) {
            // A short wait gives an unwanted creation time to show.
            QTest::qWait(50);
            QCOMPARE(await(db().profiles.get()).size(), size_t(2));
            QCOMPARE(active().id, _anna);
            return;
        }
        QTRY_COMPARE(active().name, created);
        QCOMPARE(active().languageCode, QStringLiteral("fr"));
        // The new profile gets exactly one board.
        QCOMPARE(await(db().boards.get(Query().where(QStringLiteral("profile_id"), active().id))).size(), size_t(1));
        QTRY_COMPARE(sheet->profileRows().size(), qsizetype(3));
        QVERIFY(sheet->profileRows()[2]->isChecked());
    }

    void renameProfile_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("stored");
        // A blank name is refused, cancel keeps the old name, and spaces around a name are
        // trimmed.
        QTest::newRow("blank name") << QStringLiteral("   ") << true << QStringLiteral("Anna");
        QTest::newRow("cancelled") << QStringLiteral("Cleo") << false << QStringLiteral("Anna");
        QTest::newRow("trimmed name") << QStringLiteral(" Cleo  ") << true << QStringLiteral("Cleo");
    }
    void renameProfile() {
        QFETCH(QString, typed);
        QFETCH(bool, confirm);
        QFETCH(QString, stored);
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        auto* dialog = openFrom<RenameProfileDialog>(sheet, sheet->renameButton());
        QVERIFY(dialog);
        QLineEdit* field = dialog->nameField();
        QTRY_VERIFY(field->hasFocus());
        QCOMPARE(field->selectedText(), QStringLiteral("Anna")); // typing replaces it
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, confirm ? Qt::Key_Return : Qt::Key_Escape);
        if (stored == QLatin1String("Anna") && confirm) {
            // A blank name cannot be saved: the dialog waits for a name.
            QTest::qWait(50);
            QVERIFY(test::openDialog(root()) == dialog);
            // The save button stays disabled while the field holds only spaces, and Escape then
            // closes the dialog.
            QVERIFY(!dialog->saveButton()->isEnabled());
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        QTRY_VERIFY(test::openDialog(root()) == sheet);
        // this-> is needed because the fetched variable named stored hides the member function.
        QTRY_COMPARE(this->stored(_anna).name, stored);
        QTRY_COMPARE(active().name, stored);
        // The stored row, the published profile and the list row all show the resulting name.
        QTRY_COMPARE(sheet->profileRows()[0]->text(), stored);
    }

    void deleteProfile_data() {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("cancelled at the confirmation") << false;
        QTest::newRow("confirmed") << true;
    }
    void deleteProfile() {
        QFETCH(bool, confirm);
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        QTRY_COMPARE(sheet->profileRows().size(), qsizetype(2));
        QVERIFY(sheet->deleteProfileButton()->isEnabled());
        sheet->scrollArea()->ensureWidgetVisible(sheet->deleteProfileButton());
        clickCentre(sheet->deleteProfileButton());
        // Deleting passes the parent gate first, then asks for confirmation.
        answerGate();
        QTRY_VERIFY(qobject_cast<ChoiceDialog*>(test::openDialog(root())));
        auto* confirmation = settledPanel<ChoiceDialog>(root());
        // The confirmation text names the profile in curly quotes.
        QVERIFY(confirmation->findChild<QLabel*>(QStringLiteral("choiceText"))->text().contains(QStringLiteral("“Anna”")));
        QCOMPARE(confirmation->answers().size(), qsizetype(2));
        // Answer 0 cancels and answer 1 confirms.
        clickCentre(confirmation->answers()[confirm ? 1 : 0]);
        QTRY_VERIFY(test::openDialog(root()) == sheet);

        if (!confirm) {
            QTest::qWait(50);
            QCOMPARE(await(db().profiles.get()).size(), size_t(2));
            QCOMPARE(active().id, _anna);
            QVERIFY(test::snackbarText(root()).isEmpty());
            return;
        }
        QTRY_COMPARE(test::snackbarText(root()), QStringLiteral("Profile deleted"));
        QCOMPARE(await(db().profiles.get(Query().where(QStringLiteral("id"), _anna))).size(), size_t(0));
        // With Anna gone, Ben becomes active and is the only row.
        QTRY_COMPARE(active().id, _ben);
        QTRY_COMPARE(sheet->profileRows().size(), qsizetype(1));
        QVERIFY(sheet->profileRows()[0]->isChecked());
        // The last profile stays, and its button says why.
        QVERIFY(!sheet->deleteProfileButton()->isEnabled());
        QCOMPARE(sheet->deleteProfileButton()->accessibleDescription(), l10n(scope()).lastProfileKept());
        // The tooltip gives the same reason as the accessible description.
        QCOMPARE(sheet->deleteProfileButton()->toolTip(), sheet->deleteProfileButton()->accessibleDescription());
    }

    void deleteNeedsTheRightAnswer() {
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        sheet->scrollArea()->ensureWidgetVisible(sheet->deleteProfileButton());
        clickCentre(sheet->deleteProfileButton());
        ParentGateDialog* gate = settledPanel<ParentGateDialog>(root());
        // A wrong answer returns to the sheet with no confirmation; after a wait the sheet is
        // still on top and both profiles remain.
        QTest::keyClicks(gate->answerField(), QString::number(gate->a() * gate->b() + 1));
        QTest::keyClick(gate->answerField(), Qt::Key_Return);
        QTRY_VERIFY(test::openDialog(root()) == sheet);
        QTest::qWait(50);
        QVERIFY(test::openDialog(root()) == sheet);
        QCOMPARE(await(db().profiles.get()).size(), size_t(2));
    }

    void snapshotsRestore() {
        seedProfiles();
        // A smaller window, so the dialog checked below must fit inside it.
        start(QSize(900, 640));
        AutoBackup& backups = autoBackupProvider(scope());
        // A snapshot of Anna's present state taken directly, so the list is not empty.
        await(backups.snapshot(_anna));
        const std::vector<SnapshotEntry> before = await(backups.list(_anna));
        QVERIFY(!before.empty());
        // A change after the newest snapshot, one minute later, so that the next snapshot gets a name of its own.
        const BoardButton first = homeButton(_anna, 0, 0);
        await(db().boardButtons.update(Query().where(QStringLiteral("id"), first.id),
                                       BoardButtonsCompanion{.label = QStringLiteral("changed")}));
        // Advances the fake clock by one minute.
        _fakes->clock.dateTime = _fakes->clock.dateTime.addSecs(60);

        SettingsSheet* sheet = openSettings();
        auto* dialog = openFrom<SnapshotsDialog>(sheet, sheet->snapshotsButton());
        QVERIFY(dialog);
        // The dialog lies wholly inside the root window.
        QVERIFY(root()->rect().contains(dialog->geometry()));
        QVERIFY(dialog->emptyText()->isHidden());
        QCOMPARE(dialog->restoreButtons().size(), qsizetype(before.size()));
        // Date and time to the second: snapshots are often taken within one minute.
        const QString newest = before[0].takenAt.toString(QStringLiteral("M/d/yy h:mm:ss AP"));
        // The first entry is the newest snapshot, shown in this date and time format.
        QCOMPARE(dialog->entryTimes().first(), newest);
        QStringList counts;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            counts << label->text();
        // One label shows the newest snapshot's button count; all label texts are printed on
        // failure.
        QVERIFY2(counts.contains(QStringLiteral("Buttons: %1").arg(before[0].buttonCount)),
                 qPrintable(counts.join(QLatin1Char('|'))));

        QPushButton* restore = dialog->restoreButtons().first();
        // The restore button's accessible name includes its snapshot's time.
        QVERIFY(restore->accessibleName().contains(newest));
        clickCentre(restore);
        auto* confirmation = settledPanel<ChoiceDialog>(root());
        QVERIFY(confirmation->findChild<QLabel*>(QStringLiteral("choiceText"))->text().contains(newest));
        // Answer 1 confirms the restore.
        clickCentre(confirmation->answers()[1]);
        QTRY_COMPARE(test::snackbarText(root()), QStringLiteral("Snapshot restored"));
        // The label changed after the snapshot is back to its earlier text, and Anna is still
        // active.
        QCOMPARE(homeButton(_anna, 0, 0).label, first.label);
        QCOMPARE(active().id, _anna);
        // The state before the restore is now the newest entry: the restore can be undone from the same list.
        QTRY_COMPARE(dialog->restoreButtons().size(), qsizetype(before.size() + 1));
        QVERIFY(test::openDialog(root()) == dialog);
    }

    void importNamingAnExistingProfile_data() {
        QTest::addColumn<int>("answer");
        // Answers in the dialog's order: cancel, as new, replace.
        QTest::newRow("cancel") << 0;
        QTest::newRow("as new") << 1;
        QTest::newRow("replace") << 2;
    }
    void importNamingAnExistingProfile() {
        QFETCH(int, answer);
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        // Exports Anna, then changes one home label, so file and database differ and replace can
        // be told apart from as new.
        const QString path = exportedAnna(sheet);
        const BoardButton first = homeButton(_anna, 0, 0);
        await(db().boardButtons.update(Query().where(QStringLiteral("id"), first.id),
                                       BoardButtonsCompanion{.label = QStringLiteral("changed")}));
        // Ben becomes active, so the dialog speaks his language.
        await(activeProfileNotifier(scope()).switchTo(_ben));

        _fakes->fileDialogs.nextFile = path;
        auto* choice = openFrom<ChoiceDialog>(sheet, sheet->importButton());
        QVERIFY(choice);
        // Asked in the language of the profile shown (Ben's).
        const AppLocalizations texts = l10n(scope());
        QCOMPARE(choice->windowTitle(), texts.importExistingTitle());
        QCOMPARE(choice->findChild<QLabel*>(QStringLiteral("choiceText"))->text(),
                 texts.importExistingText(QStringLiteral("Anna")));
        QStringList answers;
        for (QPushButton* b : choice->answers())
            answers << b->text();
        QCOMPARE(answers, (QStringList{texts.cancel(), texts.importAsNew(), texts.importReplace()}));
        clickCentre(choice->answers()[answer]);
        QTRY_VERIFY(test::openDialog(root()) == sheet);

        if (answer == 0) {
            QTest::qWait(50);
            // Cancel shows neither the done nor the failed message and changes nothing.
            QVERIFY(test::snackbarText(root()) != texts.importDone());
            QVERIFY(test::snackbarText(root()) != texts.importFailed());
            QCOMPARE(await(db().profiles.get()).size(), size_t(2));
            QCOMPARE(active().id, _ben);
            return;
        }
        QTRY_COMPARE(test::snackbarText(root()), texts.importDone());
        if (answer == 1) {
            // As new adds a third profile and leaves Anna's changed label in place.
            QCOMPARE(await(db().profiles.get()).size(), size_t(3));
            QVERIFY(active().id != _anna && active().id != _ben);
            QCOMPARE(homeButton(_anna, 0, 0).label, QStringLiteral("changed"));
        } else {
            // The same profile, with the file's contents.
            QCOMPARE(await(db().profiles.get()).size(), size_t(2));
            QCOMPARE(active().id, _anna);
            QCOMPARE(homeButton(_anna, 0, 0).label, first.label);
        }
        // Both imports end with a profile named Anna active.
        QCOMPARE(active().name, QStringLiteral("Anna"));
    }

    // The sheet and its sections act on the profile active at the click, also after a switch in the open sheet.
    void followsTheActiveProfile() {
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        auto* section = sheet->findChild<SyncSection*>();
        QVERIFY(section);
        QTRY_COMPARE(sheet->profileRows().size(), qsizetype(2));
        sheet->scrollArea()->ensureWidgetVisible(sheet->profileRows()[1]);
        clickCentre(sheet->profileRows()[1]);
        QTRY_COMPARE(active().id, _ben);
        // The sync section now works on Ben.
        QCOMPARE(section->profile()->id, _ben);

        sheet->scrollArea()->ensureWidgetVisible(sheet->exportButton());
        clickCentre(sheet->exportButton());
        QTRY_COMPARE(_fakes->share.shared.size(), size_t(1));
        // The profile export names Ben, not Anna, who was active when the sheet opened.
        QVERIFY2(_fakes->share.shared[0].fileName.startsWith(QLatin1String("kalvo_Ben")),
                 qPrintable(_fakes->share.shared[0].fileName));
        sheet->scrollArea()->ensureWidgetVisible(section->exportBoardButton());
        clickCentre(section->exportBoardButton());
        QTRY_COMPARE(_fakes->share.shared.size(), size_t(2));
        // The sync section's board export names Ben too, as an .obz file.
        QCOMPARE(_fakes->share.shared[1].fileName, QStringLiteral("kalvo_Ben.obz"));
    }

    void scanningThenKeyboard() {
        seedProfiles();
        start();
        SettingsSheet* sheet = openSettings();
        // Scanning is turned on from inside the open sheet.
        clickCentre(sheet->scanningRow());
        QTRY_VERIFY(active().scanningEnabled);
        // The open sheet keeps the keyboard; the board takes it once the sheet is closed.
        QVERIFY(QApplication::focusWidget() != talker()->grid());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!test::openDialog(root()));
        // Once Escape has closed the sheet, the grid takes the focus.
        QTRY_COMPARE(QApplication::focusWidget(), talker()->grid());
        // Enter picks the first row, Enter again speaks its first word.
        _fakes->speech.calls.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // One word added to the sentence shows both Returns reached the board.
        QTRY_COMPARE(sentenceProvider(scope()).items().size(), size_t(1));
    }
};

QTEST_MAIN(TestSettingsSheet)
#include "tst_settings_sheet.moc"
