// A label printer that stops taking data (a serial line after XOFF) while the station confirms:
// the label fails at the printer deadline with its message, the confirmation rolls back, and a
// second station waiting on the same order goes on as soon as the first lets the order go.
#include "db/DatabaseError.h"
#include "labels/PortDialogs.h"
#include "labels/PrinterTestSupport.h"
#include "support/DestinationFixture.h"
#include "support/ModalHelpers.h"
#include "support/StationFixture.h"
#include "weighing/confirmation/ConfirmationRecording.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>
#include <QToolButton>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace boardtest;
using namespace weighing;

namespace {

// A second station in a process of its own, with its own session. Once connected it says so;
// it then watches the order until the first station's confirmation holds it (the order row
// locked), and records one piece on that order, waiting for the lock as stations do. Its exit
// status tells what happened.
class SecondStation
{
public:
    enum Outcome {
        Recorded = 0,     // it waited for the order and recorded its weighing
        Refused = 1,      // its recording was refused
        Failed = 2,       // its recording failed (a lock timeout, say)
        NeverWaited = 3,  // the first station was done before it ever held the order
        NoConnection = 4, // it could not reach the server
    };

    SecondStation(const QStringList &params, qint64 ordem, const station::WeighingData &dados)
    {
        // sockets, not pipes: a word to a station that has already ended must not kill the test
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, m_pronto) != 0 ||
            ::socketpair(AF_UNIX, SOCK_STREAM, 0, m_fim) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0)
            run(params, ordem, dados);
        ::close(m_pronto[1]);
        ::close(m_fim[0]);
    }
    ~SecondStation()
    {
        if (m_pid > 0 && m_status < 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_pronto[0]);
        ::close(m_fim[1]);
    }

    // Whether it connected and is watching the order.
    bool ready()
    {
        pollfd p{m_pronto[0], POLLIN, 0};
        char c = 0;
        return m_pid > 0 && ::poll(&p, 1, 60000) == 1 && ::read(m_pronto[0], &c, 1) == 1;
    }
    // The first station is done: if it never held the order, the second stops watching.
    void firstIsDone()
    {
        [[maybe_unused]] const ssize_t n = ::send(m_fim[1], "d", 1, MSG_NOSIGNAL);
    }
    // Its exit status; -1 when it has not ended within a minute.
    int outcome()
    {
        QDeadlineTimer limite(60000);
        int status = 0;
        while (m_status < 0 && !limite.hasExpired()) {
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
            else
                QThread::msleep(20);
        }
        return m_status;
    }

private:
    [[noreturn]] void run(const QStringList &params, qint64 ordem,
                          const station::WeighingData &dados)
    {
        ::close(m_pronto[0]);
        ::close(m_fim[1]);
        ::fcntl(m_fim[0], F_SETFL, O_NONBLOCK);
        const QString trava = QStringLiteral("BEGIN; SELECT 1 FROM kolva_pcp.ordem_producao"
                                             " WHERE id_ordem_producao = %1 FOR UPDATE NOWAIT;"
                                             " ROLLBACK")
                                  .arg(ordem);
        int status = NoConnection;
        try {
            db::Database estacao;
            estacao.setParams(params);
            estacao.open();
            // a bound for the test only: a station held for ever fails instead of hanging
            estacao.executeScript(QStringLiteral("SET lock_timeout = '60s'"));
            [[maybe_unused]] ssize_t n = ::send(m_pronto[1], "r", 1, MSG_NOSIGNAL);
            bool esperou = false;
            char c = 0;
            while (!esperou && ::read(m_fim[0], &c, 1) != 1) {
                try {
                    estacao.executeScript(trava);
                    ::usleep(2000);
                } catch (const db::DatabaseError &e) {
                    estacao.rollback();
                    esperou = e.sqlState() == QLatin1String("55P03"); // held by the first
                }
            }
            status = NeverWaited;
            if (esperou) {
                status = Failed;
                station::ConfirmationRecording gravacao(estacao);
                gravacao.gravar(dados);
                gravacao.commit();
                status = Recorded;
            }
        } catch (const station::ConfirmationRefused &e) {
            std::fprintf(stderr, "second station refused: %s\n", e.what());
            status = Refused;
        } catch (const std::exception &e) {
            std::fprintf(stderr, "second station failed: %s\n", e.what());
        }
        std::fflush(stderr);
        _exit(status);
    }

    pid_t m_pid = -1;
    int m_status = -1;
    int m_pronto[2] = {-1, -1}, m_fim[2] = {-1, -1};
};

class StalledPrinterAtTheStation : public StationScreen
{
protected:
    // One piece of the order as the second station records it.
    station::WeighingData pecaDaSegunda(qint64 ordem) const
    {
        station::WeighingData d;
        d.formaEntrada = station::Manual;
        d.dataMovimento = QDateTime::currentDateTime();
        d.usuario = QStringLiteral("OPERADOR2");
        d.nomeTerminal = QStringLiteral("ESTACAO-2");
        d.codigoEmpresa = empresa.codigo;
        d.idLinhaProducao = linha;
        d.codigoAlmoxarifadoProducao = empresa.productionWarehouse;
        d.enderecoLinha = empresa.address;
        d.dataProducao = QDate::currentDate();
        station::RecordedPiece p;
        p.peso = 20000;
        p.idOrdemProducao = ordem;
        p.codigoProduto = QString::number(produto.code);
        d.pecas.append(p);
        return d;
    }
};

} // namespace

TEST_F(StalledPrinterAtTheStation, LabelFailsAtTheDeadlineNothingIsRecordedAndTheOrderIsFreed)
{
    printertest::ScopedSettings settings({{"PRINTER_TIMEOUT_MS", "1000"}});
    printertest::StalledPrinter impressora;
    ASSERT_TRUE(impressora.stalled());

    linhaEOperador(QStringLiteral("M"));
    const qint64 ordem = novaOrdem();
    exec("UPDATE kolva_pcp.ordem_producao SET sobra = 1");
    // the order's destination market prints its label with every weighing
    erp::DestinationFixture destinos(*erp);
    erp::DestinationSpec spec;
    spec.sigla = "UE";
    spec.imprimeEtiqueta = true;
    spec.layout = destinos.layout(true);
    destinos.vende(empresa, tabela, destinos.destino(spec));

    TF_PesagemDesossaDetalhe &e = abre(ordem);
    e.F_PesagemQuarteioImpressora->ComboBox1->setEditText(impressora.path());
    e.Edit3->setText(QString::number(produto.code));
    e.SpeedButton10->setEnabled(true);
    e.SpeedButton10->click();
    e.Edit2->setText(QStringLiteral("20.000"));

    SecondStation segunda(connectionParams(), ordem, pecaDaSegunda(ordem));
    ASSERT_TRUE(segunda.ready());
    QString texto;
    quandoModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr) << w->objectName().toStdString();
        texto = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    e.B_Confirma->click();
    segunda.firstIsDone();
    EXPECT_EQ(segunda.outcome(), SecondStation::Recorded)
        << "the second station waited for the order and recorded once the first let it go";

    EXPECT_EQ(texto, printertest::deadlineMessage(impressora.path(), "1") +
                         "\nProblemas ao confirmar processo. Processo cancelado!");
    EXPECT_EQ(
        scalar("SELECT string_agg(nome_terminal, ',') FROM kolva_pec.pesagem_desossa").toString(),
        "ESTACAO-2")
        << "the first station's weighing is rolled back; the second one's stands";
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(e.estado.Peso_Gravar, 0) << "the station is ready for the next weighing";
}
