// A process that plays a host with the stop screen, for the logoff test. "logoff": the host
// shows its window modally (as it shows the board), the station's open stop appears, the
// operator logs off and confirms; the program then goes on past its window and ends normally,
// saying so on standard output. "espera": the same host, left alone; it answers "vivo" to every
// line on its standard input and ends when that input closes.
// Connection parameters follow the mode as "NAME=VALUE" arguments.
#include "weighing/stops/TF_ControleParadaProducao.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <unistd.h>

using namespace weighing::stops;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString modo = args.value(1);

    db::Database database;
    database.setParams(args.mid(2));
    QDialog anfitriao;
    anfitriao.setObjectName(QStringLiteral("anfitriao"));
    TF_ControleParadaProducao parada(database, &anfitriao);

    if (modo == QLatin1String("espera")) {
        QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&entrada, &QSocketNotifier::activated, [&] {
            char linha[64];
            if (::read(STDIN_FILENO, linha, sizeof linha) <= 0) {
                entrada.setEnabled(false);
                anfitriao.reject();
                return;
            }
            std::puts("vivo");
            std::fflush(stdout);
        });
        std::puts("pronto");
        std::fflush(stdout);
        anfitriao.exec();
        return 0;
    }
    if (modo != QLatin1String("logoff"))
        return 2;

    // The operator: "&Logoff" on the stop screen, then Yes to the question.
    bool clicou = false;
    QTimer operador;
    QObject::connect(&operador, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == &parada && parada.isVisible() && !clicou) {
            clicou = true;
            // from a timer of its own: this one must go on firing to answer the question
            QTimer::singleShot(0, parada.B_Logoff, &QToolButton::click);
        } else if (auto *pergunta = qobject_cast<QMessageBox *>(modal);
                   pergunta && pergunta->isVisible() &&
                   pergunta->text() == "Confirma o Logoff da Aplicação?") {
            pergunta->button(QMessageBox::Yes)->click();
        }
    });
    operador.start(10);
    QTimer::singleShot(0, &anfitriao,
                       [&] { parada.gerenciarParada(TPrograma::EntradaProducao, 0); });
    anfitriao.exec();
    std::puts(clicou ? "fim normal" : "sem logoff");
    return 0;
}
