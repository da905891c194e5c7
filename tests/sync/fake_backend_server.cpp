// Runs the backend test double until it is stopped, for walking through the cloud features of the real program:
//   kalvo_fake_backend_server [--confirm-emails]
// prints the project address and the public key to enter under "Cloud server…".

#include "fake_backend.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    kalvo::test::FakeBackend backend;
    backend.confirmEmails = app.arguments().contains(QStringLiteral("--confirm-emails"));
    QTextStream out(stdout);
    out << backend.url().toString() << '\n' << backend.apiKey << Qt::endl;
    // Departures from the contract, as the tests would report them, as they happen; and every request.
    QTimer report;
    qsizetype requestsShown = 0;
    qsizetype violationsShown = 0;
    QObject::connect(&report, &QTimer::timeout, &backend, [&] {
        for (; requestsShown < backend.requests.size(); ++requestsShown)
            out << backend.requests[requestsShown] << '\n';
        for (; violationsShown < backend.violations.size(); ++violationsShown)
            out << "violation: " << backend.violations[violationsShown] << '\n';
        out.flush();
    });
    report.start(200);
    return app.exec();
}
