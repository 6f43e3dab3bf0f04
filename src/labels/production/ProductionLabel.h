#pragma once
// What a production label needs from the database, without widgets or printers: box numbers,
// the layout's parameters from a label request, the export layout's select list and lines, the
// second-copy marks, the label lock and queue, and the print route's memory of requests.

#include "db/Database.h"
#include "labels/EtiquetaLayoutExp.h"
#include "labels/U_EtiquetaZPL.h"
#include "labels/production/U_GeraEtiquetaProducao.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace labels {

// A label layout as the label thread reads it (KOLVA_VEN.LAYOUT_EXP).
struct LayoutProducao
{
    bool existe = false;
    qint64 id = 0;
    QString descricao;
    bool ativo = true;
    bool novo = false; // a ZPL template layout
    QString sql;
};
LayoutProducao lerLayoutProducao(db::Database &db, double idLayout);

// The layout statement's parameters from the request: an entry for each name of the production
// vocabulary that occurs in the statement, in the statement's order.
TParametrosEtiquetaList parametrosProducao(db::Database &db, const TEtiqueta &etq,
                                           const QString &sql);

// One field row of an export layout, with its record.
struct CampoProducao
{
    int ordemRegistro = 0;
    QString tipo;    // "V" a column, "U" a column of hexadecimal UTF-16 text, else a constant
    QString formato; // of number and date-time columns
    int tamanho = 0;
    QString conteudo;           // the constant, or the column's name
    bool eliminaEspaco = false; // ELIMINA_ESPACO_VAZIO = 1: the value trimmed
    bool fixo = false;          // FIXO of the record: padded to TAMANHO
};

// Appends the field's select-list item ("SELECT " before the first, ", " and a line break before
// the others) with its alias "X<record>" ("X<record>UNICODE" for a Unicode column, which sets
// unicode). Names and texts are escaped by the connection (PQescapeIdentifier, PQescapeLiteral),
// so no layout text changes what the statement does. typeOid is the server type of the column a
// "V" or "U" field names; columns other than numbers, date-times and texts add nothing.
void montarColunaLayout(db::Database &db, QString &colunas, const CampoProducao &campo,
                        unsigned int typeOid, bool &unicode);

// An export layout's label: its print file lines, or the text of a layout with Unicode fields.
struct SaidaExportacao
{
    bool unicode = false;
    QStringList linhas;     // one per column group (the alias up to its first "_"), trimmed
    QString textoUnicode;   // every column value of every row, Unicode columns decoded
    bool semLinhas = false; // the statement returned no row: nothing to print
};
// Runs the layout statement with its parameters bound (never spliced into the text). Database
// errors are raised.
SaidaExportacao montarEtiquetaExportacao(db::Database &db, const LayoutProducao &layout,
                                         const TParametrosEtiquetaList &parametros);

// The print file of an export-layout label in `pasta` (made when missing): "etiqueta_" + the box
// number (only its letters, digits, "-" and "_", so that a box number never points outside the
// folder); while that name is taken, the name followed by the time `agora` gives, as
// "ddMMyy_HH_mm_ss". Empty when 11 such time-stamped names were all taken: the print is given up.
QString arquivoImpressao(const QString &pasta, const QString &numeroCaixa,
                         const std::function<QDateTime()> &agora = &QDateTime::currentDateTime);

// The operator's messages of the label run.
QString mensagemLayoutInexistente(double idLayout);
QString mensagemLayoutInativo(double idLayout);
QString mensagemSemLinhas(double idLayout, const TParametrosEtiquetaList &parametros);
QString mensagemErroLayout(const LayoutProducao &layout, const QString &erro);

// The box's second-copy mark and its record (one transaction of its own); and the mark undone
// when the copy did not print (the record stays).
void marcarSegundaVia(db::Database &db, const TEtiqueta &etq);
void desmarcarSegundaVia(db::Database &db, const QString &numeroCaixa);

// The process-wide label lock: label runs take it one at a time, in the order their tickets
// were drawn (the order the requests were made), so two requests print in that order.
class TFixCriticalSection
{
public:
    quint64 bilhete();            // drawn when a request is made
    void entrar(quint64 bilhete); // waits for the ticket's turn
    void sair();                  // the next ticket's turn
    // A ticket whose run never starts gives its turn up (when it comes).
    void desistir(quint64 bilhete);

private:
    std::mutex m_mutex;
    std::condition_variable m_vez;
    quint64 m_proximo = 0;
    quint64 m_atendendo = 0;
    QSet<quint64> m_desistencias;
};
TFixCriticalSection &travaEtiquetas();

// What the print route remembers of a request until it has printed: the pieces (label and row)
// the printer took. A request sent again after a failure skips them.
class RegistroImpressao
{
public:
    bool entregue(const QString &requisicao, const QString &peca) const;
    void registrar(const QString &requisicao, const QString &peca);
    void esquecer(const QString &requisicao);

private:
    mutable std::mutex m_mutex;
    QHash<QString, QSet<QString>> m_entregues;
};
RegistroImpressao &registroImpressao();

// The piece through enviar unless the printer already took it for this request; registered
// once it went out. Failures of enviar propagate.
void enviarUmaVez(const QString &requisicao, const QString &peca,
                  const std::function<void()> &enviar);

} // namespace labels
