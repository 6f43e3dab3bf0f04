// The recording of a confirmation on a real server: one transaction, the lot consumed once,
// nothing half-written after a refusal or an error, unique piece numbers across stations.
#include "weighing/confirmation/ConfirmationFixture.h"

#include "db/DatabaseError.h"
#include "db/Query.h"
#include "weighing/confirmation/ConfirmationOutcome.h"

#include <QRegularExpression>
#include <libpq-fe.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace weighing::station;

namespace {

// Returns the two settings as "a/b". The second argument of current_setting makes an unknown name
// give NULL instead of an error, and coalesce turns that into an empty text, so "/" means neither
// holds a value and "0/0" means both were set and then reset. The tests tell a rollback from a
// reset by that difference.
QString flags(db::Database &db)
{
    db::Query q(db, "SELECT coalesce(current_setting('pkg_rpl.replication_mode', true), '') || '/'"
                    " || coalesce(current_setting("
                    "'pkg_lote_entrada.v_setando_expedido_cancelado', true), '') AS f");
    q.open();
    return q.field(0).asString();
}

} // namespace

// Follows one piece from the input values to the stored row, then checks what the same
// confirmation did to its lot. gravar writes and leaves the transaction open; commit makes it
// final.
TEST_F(ConfirmationTest, OnePieceIsRecordedAndItsLotConsumed)
{
    const erp::Lot caixa = lote();
    WeighingData d = dados(18500, 1, caixa.id);
    // The label is copied into the piece by hand because dados only fills in the lot id; the
    // stored traceability label is compared with it below.
    d.pecas[0].etiqueta = caixa.boxNumber;
    ConfirmationRecording gravacao(db());
    const QList<RecordedWeighing> gravadas = gravacao.gravar(d);
    // This check has to stand before commit: the settings are local to the transaction, so
    // afterwards "0/0" could no longer be seen.
    EXPECT_EQ(flags(db()), "0/0"); // reset inside the still-open transaction
    gravacao.commit();

    ASSERT_EQ(gravadas.size(), 1);
    // SetUp creates a new order for the test, so its numbering starts at 1.
    EXPECT_EQ(gravadas[0].numero, 1);
    EXPECT_EQ(gravadas[0].idLoteEntrada, caixa.id);
    db::Query p(db(), "SELECT * FROM kolva_pec.pesagem_desossa WHERE id_pesagem_desossa = :ID");
    p.setParam("ID", gravadas[0].idPesagemDesossa);
    p.open();
    EXPECT_EQ(p.field("PESO").asGrams(), 18500);
    EXPECT_EQ(p.field("FORMA_ENTRADA").asString(), "L");
    EXPECT_EQ(p.field("ETIQUETA_RASTREABILIDADE").asString(), caixa.boxNumber);
    EXPECT_EQ(p.field("DATA_MOVIMENTO").asDateTime(), d.dataMovimento);
    EXPECT_EQ(p.field("TARA_CARRETILHA").asGrams(), 3300);
    EXPECT_TRUE(p.field("ID_PARAMETRO_LOTE").isNull());            // without yield
    EXPECT_EQ(p.field("SQ_CONTA_CORRENTE_SAIDA").isNull(), false); // the lot left stock

    db::Query l(db(), "SELECT cancelado, data_cancelamento, usuario_cancelamento"
                      " FROM kolva_pcp.lote_entrada WHERE id_lote_entrada = :ID");
    l.setParam("ID", caixa.id);
    l.open();
    EXPECT_EQ(l.field("CANCELADO").asInteger(), 1);
    // The expected date comes from the server, so a test machine with another clock or time zone
    // does not matter.
    EXPECT_EQ(l.field("DATA_CANCELAMENTO").asDate(), scalar("select current_date").toDate());
    // The cancelling user is the database login of the session, not the "OPERADOR" that dados puts
    // into usuario.
    EXPECT_EQ(l.field("USUARIO_CANCELAMENTO").asString(), scalar("select current_user").toString());
    // the consumption ran in replication mode: only the lot's own creation was queued
    EXPECT_EQ(contagem(QStringLiteral("select count(*) from kolva.log_replicacao where chave = '%1'"
                                      " and operacao = 'U'")
                           .arg(caixa.id)),
              0);
}

TEST_F(ConfirmationTest, AConsumedLotIsRefusedAndNothingIsWritten)
{
    const erp::Lot caixa = lote();
    {
        // The block ends the first recording's life after its commit, so the second one starts
        // with no other recording object on the session.
        ConfirmationRecording primeira(db());
        primeira.gravar(dados(18000, 1, caixa.id));
        primeira.commit();
    }
    ConfirmationRecording segunda(db());
    try {
        segunda.gravar(dados(19000, 1, caixa.id));
        FAIL() << "a consumed lot was consumed again";
    } catch (const ConfirmationRefused &r) {
        // The refusal names the box by its printed number, not by the lot id that was passed in.
        EXPECT_EQ(r.recusa().texto, msgLoteConsumido(caixa.boxNumber));
    }
    // segunda is still alive here, so it is gravar that leaves no transaction open when it throws;
    // the test does not depend on a destructor for that.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(pesagens(), 1);
    EXPECT_EQ(flags(db()), "/"); // transaction-local: gone with the rollback
}

// Three pieces name the same lot, which must be consumed once for the whole confirmation:
// consuming it again for the second piece would meet the refusal of a consumed lot.
TEST_F(ConfirmationTest, PiecesOfOneLotShareItAndGetConsecutiveNumbers)
{
    const erp::Lot caixa = lote();
    ConfirmationRecording gravacao(db());
    const QList<RecordedWeighing> gravadas = gravacao.gravar(dados(10001, 3, caixa.id));
    gravacao.commit();
    ASSERT_EQ(gravadas.size(), 3);
    EXPECT_EQ(gravadas[2].numero, 3);
    // 10001 g over 3 pieces gives 3333.67, rounded to 3334 for the first two, and the last takes
    // 10001 - 6668 = 3333. The order by inside string_agg fixes the sequence of the text, which
    // would otherwise be up to the server.
    EXPECT_EQ(scalar("select string_agg(peso::text, ',' order by numero)"
                     " from kolva_pec.pesagem_desossa")
                  .toString(),
              "3.334,3.334,3.333");
}

TEST_F(ConfirmationTest, AFailureOnTheLastPieceLeavesNothing)
{
    const erp::Lot caixa = lote();
    WeighingData d = dados(30000, 3, caixa.id);
    d.pecas[2].idQualidadeCarcaca = 999999; // no such quality: the third insert fails
    ConfirmationRecording gravacao(db());
    // The error reaches the caller as the database exception, not as a ConfirmationRefused: a
    // broken reference is a failure, not a business rule.
    EXPECT_THROW(gravacao.gravar(d), db::IntegrityError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(pesagens(), 0);
    // contagem serves here to read one number, the lot's own flag. It must be back to 0, since a
    // lot left consumed without a weighing could not be confirmed again.
    EXPECT_EQ(contagem(QStringLiteral("select cancelado from kolva_pcp.lote_entrada"
                                      " where id_lote_entrada = %1")
                           .arg(caixa.id)),
              0);
}

// In Savepoint mode the recording lives inside a transaction that belongs to the caller. Two
// confirmations run in it, the second is refused halfway, and the first must survive.
TEST_F(ConfirmationTest, ARefusalInTheCallersTransactionUndoesOnlyThisConfirmation)
{
    const erp::Lot antes = lote(), caixa = lote();
    db().startTransaction(); // a hook-rack reading owns the transaction
    {
        ConfirmationRecording primeira(db(), db::TransactionMode::Savepoint);
        primeira.gravar(dados(18000, 1, antes.id));
        // In this mode commit ends only the confirmation's own part; the outer transaction stays
        // open for the next one and is committed by the test further down.
        primeira.commit();
    }
    ConfirmationRecording gravacao(db(), db::TransactionMode::Savepoint);
    // The hook runs before a piece and gets its zero-based index, so index 1 stops the
    // confirmation at the second of its two 10000 g pieces.
    gravacao.antesDaPeca = [](const RecordedPiece &, int indice) {
        if (indice == 1)
            throw ConfirmationRefused(Refusal{kMsgEtiquetaExpedida, kFonteCaixaMensagem});
    };
    EXPECT_THROW(gravacao.gravar(dados(20000, 2, caixa.id)), ConfirmationRefused);
    EXPECT_TRUE(db().inTransaction());
    // Not "/" as after a full rollback: going back to the savepoint restores the values in force
    // when it was set, and those are the zeros the first confirmation left in this same
    // transaction.
    EXPECT_EQ(flags(db()), "0/0");
    // Committing first makes the counts below speak of what really persists: one weighing and one
    // consumed lot, both from the first confirmation.
    db().commit();
    EXPECT_EQ(pesagens(), 1);
    EXPECT_EQ(contagem("select count(*) from kolva_pcp.lote_entrada where cancelado = 1"), 1);
}

// Covers the gap between gravar and commit, which exists so that the caller can still give up. The
// pieces name no lot, so the weighing rows are all there is to check.
TEST_F(ConfirmationTest, RollbackAfterPrintingFailedUndoesEveryPiece)
{
    ConfirmationRecording gravacao(db());
    gravacao.gravar(dados(9000, 3));
    EXPECT_TRUE(db().inTransaction()); // the caller prints here
    gravacao.rollback();
    EXPECT_EQ(pesagens(), 0);
}

TEST_F(ConfirmationTest, AutomaticQuarteringCreatesTheQuarteringAndItsBox)
{
    const qint64 registro = fixtures().slaughterRecord(empresa);
    // Prepares the three things the quartering reads: a rule for this product, the label parameter
    // and the box sequence. setval with 41 marks that value as used, so the next box number is 42.
    exec(QStringLiteral("INSERT INTO kolva_pcp.regra_quarteio_automatico"
                        " (id_regra_quarteio_automatico, sequencial_produto) VALUES (1, %1);"
                        "UPDATE kolva_pcp.parametro_numero_etiqueta SET imprime_empresa = 1;"
                        "SELECT setval('kolva_pcp.sq_numero_caixa', 41)")
             .arg(produto.sequencial));
    // No lot is passed, so the lot id found in the result must come from the box that the
    // confirmation creates itself.
    WeighingData d = dados(21000);
    d.formaEntrada = LeitorBalanca;
    d.gerarEstoqueAbate = "X";
    d.taraTotal = 3300;
    d.pecas[0].idRegistroAbate = registro;
    // These two values select the place on the slaughter record that gets marked; for 1 and 1 it
    // is column a1, read back at the end.
    d.pecas[0].banda = 1;
    d.pecas[0].tipoPeca = 1;
    ConfirmationRecording gravacao(db());
    const QList<RecordedWeighing> gravadas = gravacao.gravar(d);
    gravacao.commit();

    ASSERT_EQ(gravadas.size(), 1);
    const QString caixa = QStringLiteral("00000042%1").arg(linha, 3, 10, QChar('0'));
    EXPECT_EQ(gravadas[0].numeroCaixaQuarteio, caixa);
    EXPECT_NE(gravadas[0].idQuarteio, 0);
    // The inner joins make the links part of the test: without the new lot or the slaughter record
    // the query would return no row.
    db::Query q(db(),
                "SELECT q.peso, q.tara, q.forma_pesagem, q.id_lote_entrada, le.numero_caixa,"
                " le.quarteio, le.origem, le.cancelado, r.a1"
                " FROM kolva_pcp.quarteio q"
                " JOIN kolva_pcp.lote_entrada le ON le.id_lote_entrada = q.id_lote_entrada"
                " JOIN kolva_pec.registro_abate r ON r.id_registro_abate = q.id_registro_abate"
                " WHERE q.id_quarteio = :ID");
    q.setParam("ID", gravadas[0].idQuarteio);
    q.open();
    EXPECT_EQ(q.field("PESO").asGrams(), 21000);
    // The quartering stores the tare with its sign reversed, so 3300 g given in taraTotal is read
    // back as -3300.
    EXPECT_EQ(q.field("TARA").asGrams(), -3300);
    EXPECT_EQ(q.field("FORMA_PESAGEM").asString(), "Q");
    EXPECT_EQ(q.field("ID_LOTE_ENTRADA").asInteger(), gravadas[0].idLoteEntrada);
    EXPECT_EQ(q.field("NUMERO_CAIXA").asString(), caixa);
    EXPECT_EQ(q.field("ORIGEM").asString(), "QA");
    EXPECT_EQ(q.field("CANCELADO").asInteger(), 1); // the weighing consumed the new box
    EXPECT_EQ(q.field("A1").asInteger(), 1);        // the carcass piece is taken
}

TEST_F(ConfirmationTest, NegativeTaresRefuseBeforeAnythingIsWritten)
{
    WeighingData d = dados(20000);
    // One gram below zero is the smallest negative tare, which puts the limit exactly at zero.
    d.taraCarretilha = -1;
    ConfirmationRecording gravacao(db());
    EXPECT_THROW(gravacao.gravar(d), ConfirmationRefused);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(pesagens(), 0);
}

// Stations are separate processes: each child opens its own session, waits for the start and
// confirms one piece; its exit status says recorded (0), refused (1) or failed (2).
TEST_F(ConfirmationTest, StationsConfirmingAtOnceGetUniqueNumbersAndOneLotConsumption)
{
    // Lots are created in the parent before any fork, through the fixture's session. The first
    // four entries of the list repeat one lot and the last four have one each, and the results are
    // later split at the same place.
    const erp::Lot compartilhado = lote();
    QList<qint64> lotes;
    for (int i = 0; i < 4; ++i)
        lotes << compartilhado.id;
    for (int i = 0; i < 4; ++i)
        lotes << lote().id;
    // This pipe is the starting gate. Nobody writes to it: the children block in read until every
    // copy of its write end is closed, which gives them end of file together.
    int largada[2];
    ASSERT_EQ(pipe(largada), 0);
    QList<pid_t> filhos;
    for (qint64 idLote : lotes) {
        // Built before the fork, so the child has all its input and never needs the fixture's
        // database session.
        const WeighingData d = dados(20000, 1, idLote);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Without this the child would hold a write end itself and its own read would never
            // reach end of file.
            close(largada[1]);
            // Starts as failed, so an exception other than a refusal needs no code of its own to
            // be reported as 2.
            int status = 2;
            try {
                // A libpq connection must not be used from two processes, hence a new session. It
                // is opened before the wait so that connecting does not spread out the start.
                db::Database estacao;
                estacao.setParams(connectionParams());
                estacao.open();
                char c;
                while (read(largada[0], &c, 1) > 0) {
                }
                ConfirmationRecording gravacao(estacao);
                gravacao.gravar(d);
                gravacao.commit();
                status = 0;
            } catch (const ConfirmationRefused &) {
                status = 1;
            } catch (...) {
            }
            // _exit skips the destructors and exit handlers inherited from the parent; running
            // them here could close the parent's database session and continue the test run in the
            // child.
            _exit(status);
        }
        filhos << pid;
    }
    close(largada[0]);
    close(largada[1]); // every station starts now
    QList<int> saidas;
    // Waiting in fork order keeps saidas aligned with lotes, whichever child ends first.
    for (pid_t pid : filhos) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal has no exit status and becomes -1, which matches none of the
        // expected counts.
        saidas << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    // Exactly one station wins the shared lot, and the other three must be refused (1), not fail
    // with an error (2).
    EXPECT_EQ(saidas.mid(0, 4).count(0), 1);
    EXPECT_EQ(saidas.mid(0, 4).count(1), 3);
    EXPECT_EQ(saidas.mid(4).count(0), 4);
    EXPECT_EQ(pesagens(), 5);
    EXPECT_EQ(contagem("select count(distinct numero) from kolva_pec.pesagem_desossa"), 5);
    // Five distinct numbers with a maximum of 5 mean 1 to 5 without a gap: the three refused
    // confirmations used up no number.
    EXPECT_EQ(contagem("select max(numero) from kolva_pec.pesagem_desossa"), 5);
    EXPECT_EQ(contagem(QStringLiteral("select count(*) from kolva_pec.pesagem_desossa"
                                      " where id_lote_entrada = %1")
                           .arg(compartilhado.id)),
              1);
    EXPECT_EQ(contagem("select count(*) from kolva_pcp.lote_entrada where cancelado = 1"), 5);
}

// The confirmation never joins a transaction that the host left open on the shared session: it
// would hold the order row until the host commits while the operator reads "Peso Confirmado!".
TEST_F(ConfirmationTest, AConfirmationInsideTheHostsOpenTransactionIsRefused)
{
    // Sent as plain SQL, so the connection is in a transaction that the Database object did not
    // start. That is the difference between inTransaction and ownsTransaction checked below.
    exec("BEGIN"); // the host's, not the module's
    exec(QStringLiteral("UPDATE kolva_pcp.ordem_producao SET situacao = 'P'"
                        " WHERE id_ordem_producao = %1")
             .arg(ordem));
    const ConfirmationResult r = confirmar(db(), dados(20000), ConfirmationSteps{});
    // ASSERT and not EXPECT, because recusa is dereferenced next and is only there to read after a
    // refusal.
    ASSERT_EQ(r.desfecho, RecordingOutcome::Refused);
    EXPECT_EQ(r.recusa->texto,
              "Existe uma transação aberta nesta conexão. Conclua-a antes de pesar.");
    EXPECT_EQ(r.recusa->tamanhoFonte, kFonteMensagemGrande);
    EXPECT_TRUE(db().inTransaction()) << "the host's transaction is the host's to end";
    EXPECT_FALSE(db().ownsTransaction());
    EXPECT_EQ(pesagens(), 0);
    exec("ROLLBACK");
    // The same confirmation goes through once the host has ended its transaction, so the refusal
    // left the session usable.
    EXPECT_EQ(confirmar(db(), dados(20000), ConfirmationSteps{}).desfecho,
              RecordingOutcome::Recorded);
}

// A station that holds the order row (stuck in a dialog, a printer, a lost network) makes the
// others give up after the confirmation's lock_timeout with a readable message.
TEST_F(ConfirmationTest, AnOrderHeldByAnotherStationGivesUpWithItsMessage)
{
    PGconn *outra = openRawConnection();
    ASSERT_NE(outra, nullptr);
    // The explicit BEGIN keeps the transaction open after PQexec returns, so the row lock lasts
    // until the ROLLBACK below. The result is cleared at once because libpq leaves freeing it to
    // the caller.
    PQclear(PQexec(outra, QStringLiteral("BEGIN; SELECT 1 FROM kolva_pcp.ordem_producao"
                                         " WHERE id_ordem_producao = %1 FOR UPDATE")
                              .arg(ordem)
                              .toUtf8()
                              .constData()));
    const erp::Lot caixa = lote();
    ConfirmationSteps passos;
    // Short, so that the test does not sit through the default wait of 15000 ms.
    passos.lockTimeoutMs = 300;
    const ConfirmationResult r = confirmar(db(), dados(20000, 1, caixa.id), passos);
    // A lock wait that runs out is reported as Cancelled with its text in mensagem, unlike a
    // refusal, which carries its text in recusa.
    EXPECT_EQ(r.desfecho, RecordingOutcome::Cancelled);
    EXPECT_EQ(r.mensagem, "Ordem de produção ocupada por outra estação. Tente novamente.\n"
                          "Problemas ao confirmar processo. Processo cancelado!");
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(pesagens(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select cancelado from kolva_pcp.lote_entrada"
                                    " where id_lote_entrada = %1")
                         .arg(caixa.id))
                  .toInt(),
              0);
    // 0 means no limit. A timeout left on the session would also hit later statements of the host
    // that shares it.
    EXPECT_EQ(scalar("show lock_timeout").toString(), "0") << "only for the confirmation";
    // Ends the other station's transaction and with it the row lock, so that the repeat with the
    // same lot can succeed.
    PQclear(PQexec(outra, "ROLLBACK"));
    PQfinish(outra);
    EXPECT_EQ(confirmar(db(), dados(20000, 1, caixa.id), passos).desfecho,
              RecordingOutcome::Recorded);

    // the wait is a module setting; by default it outlasts two labels at the printer deadline
    EXPECT_EQ(lockTimeoutConfirmacaoMs(), 15000);
    // The setting is read again on each call, so a change in the environment works inside the
    // running process; it is removed afterwards to keep later tests on the default.
    qputenv("PESAGEMDESOSSA_CONFIRMACAO_LOCK_TIMEOUT_MS", "2500");
    EXPECT_EQ(lockTimeoutConfirmacaoMs(), 2500);
    qunsetenv("PESAGEMDESOSSA_CONFIRMACAO_LOCK_TIMEOUT_MS");
}

// Eight stations, each a process with its own session, confirm on one order at once; half of the
// sessions default to REPEATABLE READ (where MAX + 1 read after the lock would still see the old
// snapshot). Every station also frees the same RFID tag, new at the start. Every confirmation is
// recorded, the numbers are 1..N without a gap or a repeat, the tag is registered once; a ninth
// process confirms inside its own open transaction, as a host would, and is refused.
TEST_F(ConfirmationTest, EightStationsHalfInRepeatableReadNumberEveryPieceOnce)
{
    constexpr int kEstacoes = 8, kConfirmacoes = 6;
    // Without a lot in the pieces, the stations compete for the order row and the tag alone.
    WeighingData d = dados(20000);
    d.tagRfid = QStringLiteral("E200-COMUM");
    // The first pipe is the starting gate; through the second the children report each outcome as
    // a line of text, since an exit status could not carry piece numbers and messages.
    int largada[2], saida[2];
    ASSERT_EQ(pipe(largada), 0);
    ASSERT_EQ(pipe(saida), 0);
    QList<pid_t> filhos;
    // The bound is inclusive on purpose: indexes 0 to 7 are the stations and index 8 is the
    // process that plays the host.
    for (int estacao = 0; estacao <= kEstacoes; ++estacao) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid != 0) {
            filhos << pid;
            continue;
        }
        close(largada[1]);
        close(saida[0]);
        // Each report goes out in a single write. Writes to a pipe up to PIPE_BUF bytes are
        // atomic, so these short lines from different processes do not get mixed.
        const auto conta = [&](const QString &linha) {
            const QByteArray texto = (linha + u'\n').toUtf8();
            (void)!write(saida[1], texto.constData(), size_t(texto.size()));
        };
        try {
            db::Database sessao;
            sessao.setParams(connectionParams());
            sessao.open();
            // Stations 1, 3, 5 and 7 get the stricter isolation level; the host process has the
            // even index 8 and keeps the default.
            if (estacao % 2 == 1)
                sessao.executeScript("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL"
                                     " REPEATABLE READ");
            if (estacao == kEstacoes)
                sessao.executeScript("BEGIN"); // the host's open transaction
            char c;
            while (read(largada[0], &c, 1) > 0) {
            }
            for (int i = 0; i < (estacao == kEstacoes ? 1 : kConfirmacoes); ++i) {
                const ConfirmationResult r = confirmar(sessao, d, ConfirmationSteps{});
                switch (r.desfecho) {
                case RecordingOutcome::Recorded:
                    conta(QStringLiteral("%1 gravada %2").arg(estacao).arg(r.gravadas[0].numero));
                    break;
                case RecordingOutcome::Refused:
                    conta(QStringLiteral("%1 recusada %2").arg(estacao).arg(r.recusa->texto));
                    break;
                default:
                    conta(QStringLiteral("%1 falhou %2").arg(estacao).arg(r.mensagem));
                }
            }
        } catch (const std::exception &e) {
            conta(QStringLiteral("%1 erro %2").arg(estacao).arg(QString::fromUtf8(e.what())));
        }
        _exit(0);
    }
    close(largada[0]);
    // The parent has to drop its own write end, or the reading loop below would wait forever for
    // an end of file.
    close(saida[1]);
    close(largada[1]); // every station starts now
    QByteArray relato;
    char buffer[4096];
    // Reads until the last child has ended, and only then are the children waited for: the other
    // way round, a full pipe could block a child while the parent waits for it. Bytes are
    // collected first and decoded later, because a chunk may end in the middle of a UTF-8
    // character.
    for (ssize_t n; (n = read(saida[0], buffer, sizeof(buffer))) > 0;)
        relato.append(buffer, n);
    close(saida[0]);
    for (pid_t pid : filhos)
        waitpid(pid, nullptr, 0);

    const QStringList linhas = QString::fromUtf8(relato).split(u'\n', Qt::SkipEmptyParts);
    const QStringList gravadas = linhas.filter(QRegularExpression("^\\d+ gravada "));
    // 8 stations with 6 confirmations each make 48; on a mismatch all the reports are printed,
    // including the text of any failure.
    EXPECT_EQ(gravadas.size(), kEstacoes * kConfirmacoes) << linhas.join('\n').toStdString();
    // Comparing the whole list checks the count as well as the text: the host process reports one
    // refusal and no second one.
    EXPECT_EQ(linhas.filter(QStringLiteral("%1 recusada ").arg(kEstacoes)),
              QStringList{QStringLiteral("%1 recusada Existe uma transação aberta nesta conexão. "
                                         "Conclua-a antes de pesar.")
                              .arg(kEstacoes)});
    EXPECT_EQ(pesagens(), kEstacoes * kConfirmacoes);
    EXPECT_EQ(contagem("select count(distinct numero) from kolva_pec.pesagem_desossa"),
              kEstacoes * kConfirmacoes);
    // 48 distinct numbers with a maximum of 48 leave no room for a gap.
    EXPECT_EQ(contagem("select max(numero) from kolva_pec.pesagem_desossa"),
              kEstacoes * kConfirmacoes);
    EXPECT_EQ(contagem("select count(*) from kolva_pcp.tag_rfid where rfid = 'E200-COMUM'"), 1);
}
