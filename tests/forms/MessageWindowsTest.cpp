// The four message windows: their keys (F5, Esc), buttons and results, the word-wrapped
// message, the weight-release message's cancel path and login hook, and the alarm, which beeps
// without a sound file and never raises an error.
#include "forms/AlarmPlayer.h"
#include "forms/FormParts.h"
#include "forms/FormTestSupport.h"
#include "forms/TF_ImpressaoEtiquetasMensagem.h"
#include "forms/TF_Mensagem.h"
#include "forms/TF_MensagemPadrao.h"
#include "forms/TF_MensagensPesagemDesossa.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtEndian>

using namespace forms;

// Window tests queue a lambda with whenModal and then block in exec(), or in a helper that shows
// the window itself. The lambda plays the operator and has to end by closing the window, or the
// blocked call never returns its result. Two further tests check how the path of the error sound
// is chosen and what the player does with it. That path and the login hook of the release window
// are shared by the whole process, so the fixture sets the first before each test and clears both
// afterwards.
class MessageWindows : public ::testing::Test
{
protected:
    // The subfolder is never created, so the path cannot exist and alarms end in Beep on machines
    // with or without audio. An empty path would not do, as it falls back to the shipped sound.
    void SetUp() override { setArquivoSomErro(dir.filePath("nao-existe/Erro.wav")); }
    void TearDown() override
    {
        setArquivoSomErro({});
        // The installed hook refers to local variables of the test that set it, so it must not
        // outlive that test.
        TF_MensagensPesagemDesossa::setLoginLiberacao({});
    }
    QTemporaryDir dir;
    formtest::ErrorCapture errors;
    formtest::Watchdog watchdog;
};

TEST_F(MessageWindows, MensagemKeysButtonsAndResults)
{
    // The answer runs while the window is modal and must close it; result is what exec() then
    // returns.
    struct Case
    {
        const char *name;
        bool simNao;
        std::function<void(TF_Mensagem &)> answer;
        int result;
    };
    const Case cases[] = {
        {"F5", false, [](TF_Mensagem &m) { QTest::keyClick(&m, Qt::Key_F5); }, mrOk},
        {"Enter", false, [](TF_Mensagem &m) { QTest::keyClick(&m, Qt::Key_Return); }, mrOk},
        {"Ok", false, [](TF_Mensagem &m) { m.SpeedButton1->click(); }, mrOk},
        {"Sim", true, [](TF_Mensagem &m) { m.SpeedButton2->click(); }, mrOk},
        {"Não", true, [](TF_Mensagem &m) { m.SpeedButton3->click(); }, mrCancel},
        // A question is not answered by Enter: the operator chooses.
        {"Enter, then Não", true,
         [](TF_Mensagem &m) {
             QTest::keyClick(&m, Qt::Key_Return);
             EXPECT_TRUE(m.isVisible());
             m.SpeedButton3->click();
         },
         mrCancel},
    };
    for (const Case &c : cases) {
        TF_Mensagem janela;
        janela.setMensagem("Peso inválido!", 20);
        // The mode decides which buttons can answer: SpeedButton1 for the plain message,
        // SpeedButton2 and SpeedButton3 for the question.
        c.simNao ? janela.mostraSimNao() : janela.mostraOk();
        formtest::whenModal([&](QWidget *) {
            // The alarm has already been tried by the time the modal lambda runs, and the missing
            // file turned it into a beep.
            EXPECT_EQ(janela.PlayerErro->lastOutcome(), AlarmPlayer::Outcome::Beep);
            EXPECT_FALSE(janela.pnlMsgLinhas->isVisible());
            EXPECT_EQ(janela.Panel1->font().pointSize(), 20);
            // Escape rejects a plain QDialog, so this guards the window's own handling of the key.
            QTest::keyClick(&janela, Qt::Key_Escape); // does nothing
            EXPECT_TRUE(janela.isVisible()) << c.name;
            c.answer(janela);
        });
        EXPECT_EQ(janela.exec(), c.result) << c.name;
    }
    EXPECT_TRUE(errors.errors.isEmpty());
}

TEST_F(MessageWindows, ExibeMensagemWrapsTheTextAndF5ClosesIt)
{
    // One sentence has 57 characters, so four make 228, too long for one line at this size. The
    // trailing space is expected back, since this window does not trim its text.
    const QString texto =
        QString("Etiqueta inválida, ou não Efetuada a Entrada na Desossa! ").repeated(4);
    // The first pass closes with the key, the second with the button; the second also shows that
    // the window can be opened again after the global was cleared.
    for (const bool tecla : {true, false}) {
        formtest::whenModal([&](QWidget *w) {
            // A failed ASSERT leaves only this lambda, which is enough to keep the lines below
            // from using a global that is not the window on screen.
            ASSERT_EQ(w, F_Mensagem);
            EXPECT_FALSE(F_Mensagem->Panel1->isVisible());
            EXPECT_TRUE(F_Mensagem->pnlMsgLinhas->isVisible());
            EXPECT_TRUE(F_Mensagem->lblPnlMsg->wordWrap());
            EXPECT_EQ(F_Mensagem->lblPnlMsg->text(), texto);
            EXPECT_EQ(F_Mensagem->lblPnlMsg->font().pointSize(), 16);
            // Without wrapping, the long text would push the label wider than its window.
            EXPECT_LE(F_Mensagem->lblPnlMsg->width(), F_Mensagem->width());
            if (tecla)
                QTest::keyClick(w, Qt::Key_F5);
            else
                F_Mensagem->btnOkMsg->click();
        });
        // Blocks until the lambda closes the window. F_Mensagem is set only for that time and must
        // be null again on return.
        ExibeMensagem(texto, 16);
        EXPECT_EQ(F_Mensagem, nullptr);
    }
}

TEST_F(MessageWindows, MensagemPadraoShowsTheTrimmedTextAndOnlyOk)
{
    for (const bool alarme : {true, false}) {
        formtest::whenModal([&](QWidget *w) {
            auto *janela = qobject_cast<TF_MensagemPadrao *>(w);
            ASSERT_NE(janela, nullptr);
            EXPECT_EQ(janela->lblMsg->text(), "É Necessário abrir a pesagem!");
            EXPECT_EQ(janela->lblMsg->font().pointSize(), 27);
            EXPECT_FALSE(janela->btnSim->isVisible());
            EXPECT_FALSE(janela->btnNao->isVisible());
            // None means that not even the beep was tried, so the flag silences the alarm
            // completely.
            EXPECT_EQ(janela->PlayerErro->lastOutcome(),
                      alarme ? AlarmPlayer::Outcome::Beep : AlarmPlayer::Outcome::None);
            QTest::keyClick(janela, Qt::Key_Escape);
            EXPECT_TRUE(janela->isVisible());
            QTest::keyClick(janela, Qt::Key_Return); // the default button
        });
        MostraMensagemPadrao("  É Necessário abrir a pesagem!  ", 27, alarme);
    }
    // Built directly, because the helper above hides the two choice buttons. One window serves
    // both passes, so each result has to come from the latest click.
    TF_MensagemPadrao janela;
    for (auto [botao, resultado] :
         {std::pair{janela.btnSim, mrYes}, std::pair{janela.btnNao, mrNo}}) {
        // The init-capture copies the pointer, as C++17 does not allow a structured binding to be
        // captured directly.
        formtest::whenModal([botao = botao](QWidget *) { botao->click(); });
        EXPECT_EQ(janela.exec(), resultado);
    }
}

TEST_F(MessageWindows, ImpressaoEtiquetasMensagemAnswers)
{
    TF_ImpressaoEtiquetasMensagem janela; // created once and reused, as its dialog does
    struct Case
    {
        const char *name;
        std::function<void()> answer;
        // The window's own answer code, kept beside the exec() result: Sim gives 6 and OK gives 1
        // although both return mrOk, while Esc and Não agree on 7 and mrCancel.
        int resultado;
        int result;
    };
    const Case cases[] = {
        {"Esc", [&] { QTest::keyClick(&janela, Qt::Key_Escape); }, 7, mrCancel},
        {"Sim", [&] { janela.SpeedButton2->click(); }, 6, mrOk},
        {"Não", [&] { janela.SpeedButton3->click(); }, 7, mrCancel},
        {"OK", [&] { janela.SpeedButton1->click(); }, 1, mrOk},
    };
    for (const Case &c : cases) {
        janela.Label1->setText("Deseja imprimir a etiqueta?");
        // No row expects 0, so an answer that forgets to set the code cannot pass on the value
        // left by the row before.
        janela.resultado = 0;
        formtest::whenModal([&](QWidget *) { c.answer(); });
        EXPECT_EQ(janela.exec(), c.result) << c.name;
        EXPECT_EQ(janela.resultado, c.resultado) << c.name;
        EXPECT_EQ(janela.PlayerErro->lastOutcome(), AlarmPlayer::Outcome::Beep);
    }
}

TEST_F(MessageWindows, ReleaseMessageCancelWritesTheLogAndLeavesCancelou)
{
    TF_MensagensPesagemDesossa janela;
    QStringList logs; // who released, per log row
    // Stands in for the real log: one entry per call, holding the name passed as the releaser.
    janela.GravaLog = [&](const QString &liberadoPor) { logs.append(liberadoPor); };
    janela.Label1->setText("Peso Inválido !!! 31,20 acima do peso máximo 30,00");
    formtest::whenModal([&](QWidget *) {
        EXPECT_FALSE(janela.Panel_ToolBar->isVisible());
        // Still false while the window is open, so the true value checked after exec() comes from
        // the way it was closed.
        EXPECT_FALSE(janela.Cancelou);
        QTest::keyClick(&janela, Qt::Key_Escape); // does nothing
        EXPECT_TRUE(janela.isVisible());
        janela.B_Cancelar->click();
    });
    janela.exec();
    EXPECT_TRUE(janela.Cancelou);
    // A list with one null string is not an empty list: cancelling writes a row, while closing the
    // window in another way writes none.
    EXPECT_EQ(logs, QStringList{QString()}); // one row, released by nobody
}

// At the station the weight cannot be released there ("&Continuar" hidden): the refusal is
// acknowledged with Enter or F5 as with "Cancela&r"; with a release offered, neither key answers.
TEST_F(MessageWindows, ReleaseMessageWithoutReleaseIsAcknowledgedWithEnterOrF5)
{
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_F5}) {
        TF_MensagensPesagemDesossa janela;
        QStringList logs;
        janela.GravaLog = [&](const QString &liberadoPor) { logs.append(liberadoPor); };
        janela.Label1->setText("Peso Inválido !!! 31,20 acima do peso máximo 30,00");
        formtest::whenModal([&](QWidget *) {
            QTest::keyClick(&janela, tecla); // "&Continuar" still offered: nothing happens
            EXPECT_TRUE(janela.isVisible());
            // Hidden while the window is already running, so the same key that was just ignored
            // must now answer. The window has to look at the button when the key arrives, not when
            // it opens.
            janela.B_Continuar->hide();
            QTest::keyClick(&janela, tecla);
        });
        janela.exec();
        EXPECT_TRUE(janela.Cancelou);
        EXPECT_EQ(logs, QStringList{QString()});
    }
}

TEST_F(MessageWindows, ReleaseMessageRefusedLoginStaysOpenAndAcceptedLoginReleases)
{
    // The first pass needs the hook to be absent; one left by another test would turn it into a
    // different case.
    ASSERT_FALSE(TF_MensagensPesagemDesossa::temLoginLiberacao());
    // The order matters: nothing removes the hook between passes, so the case without one has to
    // come first.
    for (const int login : {0, 1, 2}) { // not installed, refused, accepted
        TF_MensagensPesagemDesossa janela;
        QStringList logs;
        QWidget *dono = nullptr;
        janela.GravaLog = [&](const QString &liberadoPor) { logs.append(liberadoPor); };
        // Installed anew on each pass because the lambda refers to this pass's own dono and login.
        if (login > 0)
            TF_MensagensPesagemDesossa::setLoginLiberacao([&](QWidget *w) {
                dono = w;
                // An empty optional refuses the release; a string accepts it and is the name that
                // reaches the log.
                return login == 2 ? std::optional<QString>("supervisora") : std::nullopt;
            });
        formtest::whenModal([&](QWidget *) {
            janela.B_Continuar->click();
            // An accepted login closes the window by itself, so the checks for a window that
            // stayed open do not apply.
            if (login == 2)
                return;
            EXPECT_TRUE(janela.isVisible());
            EXPECT_FALSE(janela.Cancelou);
            EXPECT_TRUE(logs.isEmpty());
            janela.close(); // any other way out leaves the weight refused
        });
        janela.exec();
        // For 0 and 1 the flag was still false after the failed login; close() is what set it,
        // without writing a log row.
        EXPECT_EQ(janela.Cancelou, login != 2) << login;
        EXPECT_EQ(logs, login == 2 ? QStringList{"supervisora"} : QStringList()) << login;
        if (login > 0) {
            // The hook must be handed the release window itself, not null or some other widget.
            EXPECT_EQ(dono, &janela);
        }
    }
}

TEST_F(MessageWindows, AlarmPlaysAnExistingFileOrBeepsAndNeverFails)
{
    AlarmPlayer player;
    EXPECT_EQ(player.play(), AlarmPlayer::Outcome::Beep); // no file

    // a real wave file: played when an audio output exists, else the beep
    const QString wav = dir.filePath("Erro.wav");
    QFile f(wav);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // In unsigned 8-bit sound 0x80 is the middle value, so this is silence: 800 samples at 8000
    // per second last 0.1 s.
    const QByteArray samples(800, '\x80');
    QByteArray header("RIFF");
    // Both helpers copy the bytes as they lie in memory, which is the order a wave file needs on a
    // little-endian machine.
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus 800 samples gives 836. The format fields read PCM, one
    // channel, 8000 samples and 8000 bytes per second, 1 byte per frame, 8 bits.
    header += le32(36 + samples.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(8000) +
              le32(8000) + le16(1) + le16(8) + "data" + le32(samples.size());
    f.write(header + samples);
    // Closing flushes the data, so the player finds the whole file.
    f.close();
    setArquivoSomErro(wav);
    EXPECT_EQ(arquivoSomErro(), wav);
    // Decides the expected outcome, so the test also holds on a build machine without a sound
    // device.
    const bool audio = !QMediaDevices::defaultAudioOutput().isNull();
    EXPECT_EQ(player.play(), audio ? AlarmPlayer::Outcome::File : AlarmPlayer::Outcome::Beep);

    setArquivoSomErro({});
    // With no path set, the variable supplies it. The value comes back unchanged although the test
    // creates no such file.
    qputenv("PESAGEMDESOSSA_SOM_ERRO", "/tmp/outro/Erro.wav");
    EXPECT_EQ(arquivoSomErro(), "/tmp/outro/Erro.wav");
    qunsetenv("PESAGEMDESOSSA_SOM_ERRO");
    EXPECT_EQ(arquivoSomErro(), ":/sounds/erro.wav"); // no file of the station's own: shipped
    EXPECT_TRUE(errors.errors.isEmpty());
}

// A station without sound files of its own still hears two different sounds: the shipped ones are
// real wave files, and the error sound lasts longer than the OK one. A station's own
// "C:\Work\Erro.wav" (a file of that name in the working folder) comes before the shipped one.
TEST_F(MessageWindows, ShippedSoundsAreDistinctWaveFilesAndTheStationsOwnComesFirst)
{
    // Undoes the missing path from SetUp, which would otherwise hide the lookup tested here.
    setArquivoSomErro({});
    // Reads the length stored in the 4 bytes after the "data" tag. A file that cannot be opened or
    // lacks the RIFF and WAVE tags gives -1, which the ASSERT_GT checks below reject.
    auto dataBytes = [](const QString &path) -> qint64 {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray all = f.readAll();
        if (!all.startsWith("RIFF") || all.mid(8, 4) != "WAVE")
            return -1;
        const int data = all.indexOf("data");
        return data < 0 ? -1 : qFromLittleEndian<quint32>(all.constData() + data + 4);
    };
    const qint64 ok = dataBytes(":/sounds/ok.wav");
    const qint64 erro = dataBytes(":/sounds/erro.wav");
    ASSERT_GT(ok, 0);
    ASSERT_GT(erro, 0);
    // Byte counts compare durations only while both files share one sample format, so keep them
    // alike when replacing either.
    EXPECT_GT(erro, ok);

    AlarmPlayer player;
    const bool audio = !QMediaDevices::defaultAudioOutput().isNull();
    EXPECT_EQ(player.play(":/sounds/erro.wav"),
              audio ? AlarmPlayer::Outcome::File : AlarmPlayer::Outcome::Beep);

    // The working folder belongs to the whole process, so it is remembered here and put back
    // before the temporary folder is deleted.
    const QString antes = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Outside Windows the colon and backslashes are ordinary characters in a file name, so this
    // creates one oddly named file inside dir.
    QFile proprio("C:\\Work\\Erro.wav");
    ASSERT_TRUE(proprio.open(QIODevice::WriteOnly));
    // An empty file is enough, as only the choice of path is checked and nothing plays it.
    proprio.close();
    EXPECT_EQ(arquivoSomErro(), "C:\\Work\\Erro.wav");
    QDir::setCurrent(antes);
    // The path is worked out again on each call: once the folder is left, the station's file no
    // longer counts.
    EXPECT_EQ(arquivoSomErro(), ":/sounds/erro.wav");
    EXPECT_TRUE(errors.errors.isEmpty());
}
