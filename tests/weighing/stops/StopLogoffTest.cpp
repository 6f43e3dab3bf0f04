// Logoff on the stop screen, in real processes of one executable: the process that asked ends
// normally (its windows closed, its host's code run to the end) and the stop stays open, while
// another process of the same executable, as another user's session on a terminal server, keeps
// running.
#include "support/DatabaseFixture.h"

#include <QProcess>

class StopLogoff : public DatabaseTest
{
};

TEST_F(StopLogoff, EndsOnlyTheProcessThatAsked)
{
    exec("INSERT INTO kolva_pcp.controle_parada_producao (estacao_trabalho, data_hora_inicio,"
         " operador) VALUES ('ESTACAO-LOGOFF', localtimestamp(0) - interval '5 minutes', 'x')");
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("ClientName", "ESTACAO-LOGOFF");
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");

    QProcess outro; // another session of the same program
    outro.setProcessEnvironment(ambiente);
    outro.start(STOP_LOGOFF_PROBE, QStringList{"espera"} + connectionParams());
    ASSERT_TRUE(outro.waitForReadyRead(60000)) << outro.readAllStandardError().toStdString();
    ASSERT_EQ(outro.readAllStandardOutput().trimmed(), "pronto");

    QProcess sessao;
    sessao.setProcessEnvironment(ambiente);
    sessao.start(STOP_LOGOFF_PROBE, QStringList{"logoff"} + connectionParams());
    ASSERT_TRUE(sessao.waitForFinished(60000)) << sessao.readAllStandardError().toStdString();
    EXPECT_EQ(sessao.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(sessao.exitCode(), 0);
    EXPECT_EQ(sessao.readAllStandardOutput().trimmed(), "fim normal");

    // the other session still answers
    outro.write("?\n");
    ASSERT_TRUE(outro.waitForReadyRead(60000)) << "the other session ended too";
    EXPECT_EQ(outro.readAllStandardOutput().trimmed(), "vivo");
    // the stop stays open, taken over by the session that found it
    EXPECT_EQ(scalar("SELECT count(*) FROM kolva_pcp.controle_parada_producao"
                     " WHERE data_hora_final IS NULL AND operador = current_user")
                  .toInt(),
              1);
    outro.closeWriteChannel();
    EXPECT_TRUE(outro.waitForFinished(60000));
}
