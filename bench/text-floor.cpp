// The least a picture export that measures its texts with the toolkit can cost: start the
// application object (platform, font database), measure one line with the export's font, exit.
// text-floor [N]: N lines instead of one, for the cost of shaping on one thread.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int nLines = argc > 1 ? std::atoi(argv[1]) : 1;
    int nAppArgc = 1;
    QGuiApplication app(nAppArgc, argv);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSize(9);
    const QFontMetrics metrics(font);
    long long nTotal = 0;
    for (int i = 0; i < nLines; ++i) {
        nTotal += metrics.horizontalAdvance(QStringLiteral("- attribute%1 : int").arg(i));
    }
    std::printf("%lld\n", nTotal);
    return 0;
}
