#include "app/app_scope.h"
#include "qt_services.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalvo AAC"));
    QApplication::setOrganizationDomain(QStringLiteral("kalvo.app"));

    QMainWindow window;
    kalvo::QtPreferencesStore preferences;
    kalvo::QtPlatformFolders folders;
    kalvo::ResourceAssetBundle assets;
    kalvo::QtSpeechEngine speech;
    kalvo::QtFileDialogs fileDialogs(&window);
    kalvo::QtShareSheet share(&window);
    kalvo::QtUrlLauncher urls;
    kalvo::IncomingLinks links;
    kalvo::KeychainSecretStore secrets;
    kalvo::SystemClock clock;
    kalvo::Platform platform{&preferences, &folders, &assets, &speech, &fileDialogs, &share,
                             &urls,        &links,   &secrets, &clock};
    kalvo::AppScope scope(platform);

    window.setCentralWidget(new QLabel(QStringLiteral("Kalvo AAC")));
    window.resize(1280, 860);
    window.show();
    return app.exec();
}
