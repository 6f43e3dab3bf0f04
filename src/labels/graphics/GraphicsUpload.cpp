/*
 * Sends each checked file of the data set to the printer port and keeps the log, the row's mark
 * and the history table in step with the outcome. For each file enviaArquivos reads the text,
 * opens a transaction, inserts the history row, calls the sending callback and commits. Errors are
 * caught inside the loop, so one file's failure is counted and the loop goes on. The user
 * interface is reached only through the callbacks of EnvioGrf, which must all be set.
 */
#include "labels/graphics/GraphicsUpload.h"

#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Query.h"
#include "labels/graphics/GraphicsStatements.h"

namespace labels::graphics {

namespace {

QString textoDoArquivo(db::Database &db, const QVariant &id)
{
    db::Query Q_ArqGRF(db, sql::Q_ArqGRF());
    Q_ArqGRF.setParam(QStringLiteral("ID_ARQUIVOS_GRF"), db::Value::fromVariant(id));
    Q_ArqGRF.open();
    return Q_ArqGRF.eof() ? QString() : Q_ArqGRF.field(QStringLiteral("ARQUIVO")).asString();
}

// Makes linha the data set's current row and posts the change there, so the cursor moves with
// every file handled.
void marca(db::DataSet &arquivos, int linha, const QString &status, bool manterMarca)
{
    arquivos.setRow(linha);
    if (!manterMarca)
        arquivos.setValue(QStringLiteral("SELECIONADO"), 0);
    arquivos.setValue(QStringLiteral("STATUS"), status);
    arquivos.post();
}

} // namespace

QString mensagemPortaInvalida(const QString &porta)
{
    return QStringLiteral("Porta inválida! (") + porta + u')';
}

int enviaArquivos(db::Database &db, db::DataSet &arquivos, const QString &porta,
                  const QString &estacao, const EnvioGrf &envio)
{
    int falhas = 0;
    const int selecionado = arquivos.columnIndex(QStringLiteral("SELECIONADO"));
    const auto campo = [&](int linha, const char *nome) {
        return arquivos.value(linha, arquivos.columnIndex(QString::fromLatin1(nome)));
    };
    for (int r = 0; r < arquivos.rowCount(); ++r) {
        if (arquivos.value(r, selecionado).toInt() != 1)
            continue;
        const QString nome = campo(r, "NOME_ARQUIVO").toString();
        const auto falhou = [&](QString motivo) {
            // A reason "Sem papel." is logged as "FALHA: Sem papel. Arquivo X", with one full stop
            // instead of two.
            if (motivo.endsWith(u'.'))
                motivo.chop(1); // the line's own ". Arquivo" follows
            envio.registra(QStringLiteral("FALHA: ") + motivo + QStringLiteral(". Arquivo ") +
                           nome);
            // The mark stays on a failed file, so that sending again tries it once more.
            marca(arquivos, r, QStringLiteral("Falhou"), true);
            ++falhas;
        };
        try {
            if (porta == QLatin1String(kPortaSemGraficos)) {
                envio.portaInvalida(mensagemPortaInvalida(porta));
                falhou(mensagemPortaInvalida(porta));
                continue;
            }
            const QString texto = textoDoArquivo(db, campo(r, "ID_ARQUIVOS_GRF"));
            // the row is committed with its file: an open transaction is refused, never joined
            db::Transaction transacao(db);
            db::Query historico(db, sql::InsereHistorico());
            historico.setParam(QStringLiteral("ID_ARQUIVOS_GRF"),
                               db::Value::fromVariant(campo(r, "ID_ARQUIVOS_GRF")));
            historico.setParam(QStringLiteral("DESCRICAO_PACOTE"),
                               campo(r, "DESCRICAO_PACOTE").toString());
            historico.setParam(QStringLiteral("NOME_ARQUIVO"), nome);
            historico.setParam(QStringLiteral("ESTACAO_TRABALHO"), estacao);
            historico.setParam(QStringLiteral("PORTA_IMPRESSAO"), porta);
            // Inserted before the file is sent: if the database refuses the row, nothing has gone
            // to the printer yet.
            historico.execSql();
            try {
                envio.enviar(porta, texto);
            } catch (const PortaNaoAberta &) {
                // the history row goes with the transaction
                falhou(QStringLiteral("Acesso Negado"));
                // Leaving the iteration destroys the transaction without a commit. PortaNaoAberta
                // is caught here, ahead of the general handler, because its log line carries a
                // fixed text instead of the exception's own message.
                continue;
            }
            transacao.commit();
            envio.registra(QStringLiteral("SUCESSO: Arquivo ") + nome + QStringLiteral(" OK!"));
            // Unchecking the sent file keeps it out of a second run, which then takes only the
            // files still checked.
            marca(arquivos, r, QStringLiteral("Enviado com sucesso!"), false);
        } catch (const std::exception &e) {
            falhou(QString::fromUtf8(e.what()));
        }
    }
    // The marking left the cursor on the last file handled; it goes back to the first row for the
    // grid.
    arquivos.first();
    return falhas;
}

} // namespace labels::graphics
