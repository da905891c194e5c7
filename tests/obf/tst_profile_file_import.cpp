/*
 * Checks importFileAsNewProfile against each kind of file it may meet: a profile file exported
 * here, a board, a package with a .zip suffix, a text file and paths that do not exist. Each row
 * gets a fresh database, so a success must leave exactly one profile with the expected name and
 * language, and a refusal must leave none. The profile-file row builds its input by inserting,
 * exporting and then deleting a profile, so only the import can bring it back.
 */
#include "data/db/app_database.h"
#include "data/repositories/backup_service.h"
#include "data/repositories/profile_file_import.h"
#include "support/fakes.h"
#include "support/test_util.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kalvo;
using kalvo::test::await;
using kalvo::test::failureOf;

// The one way in for files: whatever the kind, a new profile or nothing.
class TestProfileFileImport : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    // Replaced in init and dropped in cleanup, so no row sees profiles left by another.
    std::unique_ptr<AppDatabase> _db;
    test::FakeAssets _assets;
    int _files = 0;

    // Counts every profile in the database; kinds compares it with 0 after a refusal and with 1
    // after a success.
    size_t profileCount() { return await(_db->profiles.get()).size(); }

    // A profile file of a German profile named "Kids", written in the temporary folder.
    QString profileFile() {
        // The profile is inserted only so BackupService has something to export.
        await(_db->profiles.insert(ProfilesCompanion{
            .id = QStringLiteral("kids"), .name = QStringLiteral("Kids"), .languageCode = QStringLiteral("de")}));
        const auto document = await(BackupService(*_db).exportProfileData(QStringLiteral("kids")));
        // Removing it again empties the database, so the profile found after the import can only
        // have come from the file.
        await(_db->profiles.remove(Query().where(QStringLiteral("id"), QStringLiteral("kids"))));
        const QString path = _dir.filePath(QStringLiteral("kids.KALVO.json"));
        QFile out(path);
        // QFile::write returns -1 on failure; qFatal aborts the whole run, since every later check
        // would be meaningless without the file.
        if (!out.open(QIODevice::WriteOnly) || out.write(QByteArray::fromStdString(document.dump())) < 0)
            qFatal("cannot write the profile file");
        return path;
    }

private Q_SLOTS:
    void init() {
        // Qt Test calls init before every data row, and the counter gives each row its own
        // database file inside the shared temporary folder.
        _db = std::make_unique<AppDatabase>(_dir.filePath(QStringLiteral("db-%1.sqlite").arg(++_files)), _dir.path());
    }
    void cleanup() { _db.reset(); }

    void kinds_data() {
        QTest::addColumn<QString>("file"); // "@profile": a profile file written here
        QTest::addColumn<QString>("name"); // of the new profile; empty when nothing may be imported
        QTest::addColumn<QString>("language");
        // KALVO_OBF_SAMPLES is joined to "/" at compile time, so the sample paths below are
        // absolute.
        const QString samples = QStringLiteral(KALVO_OBF_SAMPLES "/");
        QTest::newRow("a profile file brings its own language") << "@profile"
                                                                << "Kids"
                                                                << "de";
        // The caller's language in kinds is always "fr", which is why this row expects "fr".
        QTest::newRow("a board without locale takes the caller's language")
            << samples + "foreign.obf" << "Foreign Words" << "fr";
        // Although the caller passes "fr", the row expects "en" and a name taken from the file
        // name without its suffix.
        QTest::newRow("a package named .zip") << samples + "manifest_paths.zip" << "manifest_paths"
                                              << "en";
        QTest::newRow("a text file") << samples + "README.md" << ""
                                     << "";
        QTest::newRow("a board that is not there") << "/nonexistent/board.obz" << ""
                                                    << "";
        QTest::newRow("a profile file that is not there") << "/nonexistent/kids.kalvo.json" << ""
                                                          << "";
    }
    void kinds() {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QString, language);
        if (file == QLatin1String("@profile"))
            file = profileFile();
        if (name.isEmpty()) {
            // failureOf yields the failure's message, so a non-empty string means the import was
            // refused.
            QVERIFY(!failureOf(importFileAsNewProfile(*_db, _assets, file, QStringLiteral("fr"), _dir.path())).isEmpty());
            QCOMPARE(profileCount(), size_t(0));
            return;
        }
        // The returned id is used to load the one new profile and compare its name and language
        // with the row.
        const QString id = await(importFileAsNewProfile(*_db, _assets, file, QStringLiteral("fr"), _dir.path()));
        const Profile profile = await(_db->profiles.getSingle(Query().where(QStringLiteral("id"), id)));
        QCOMPARE(profile.name, name);
        QCOMPARE(profile.languageCode, language);
        QCOMPARE(profileCount(), size_t(1));
    }
};

QTEST_GUILESS_MAIN(TestProfileFileImport)
#include "tst_profile_file_import.moc"
