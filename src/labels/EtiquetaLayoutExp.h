#pragma once
// Text labels built from an export layout (KOLVA_VEN.LAYOUT_EXP with its records and fields):
// every field becomes one item of a select list over the layout's own statement, and every
// layout record one printed line. The station prints two of them after a weighing: the label
// of the order's destination market and the production line's entry label.

#include "db/Database.h"
#include "db/Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

namespace labels {

// One row of Q_Campos: a layout field with the record it belongs to.
struct CampoLayoutExp
{
    int ordemRegistro = 0; // ORDEM of the record: the item's alias is "X" + it
    QString tipo;          // "V": CONTEUDO names a column of the layout statement
    QString formato;       // FORMATO, for number and date-time columns
    int tamanho = 0;       // TAMANHO: the width of the field in a fixed record
    QString conteudo;      // the literal text, or the column's name
    bool fixo = false;     // FIXO of the record is 1 (fixed-width record)
};

// How a column of the layout statement is rendered, by its server type.
enum class TipoColunaLayout { Numero, DataHora, Texto };
TipoColunaLayout tipoColunaLayout(unsigned int typeOid);

// Adds the field as one item to the select list, kept as statement lines: "SELECT " before the
// first item, ", " before the others; in a fixed record a literal after the first item starts a
// new line. Column names become quoted identifiers and texts quoted literals, so no layout
// value can change what the statement does. Numbers come out with "," as decimal separator and
// "." as group separator where the format asks for them with D and G.
void MontarCampoLayout(QStringList &selecao, const CampoLayoutExp &campo,
                       TipoColunaLayout tipoColuna = TipoColunaLayout::Texto);

// Named values of the layout statement's parameters; the statement may use any of them.
using ParametrosLayout = QList<std::pair<QString, db::Value>>;

// The label's lines: for each row of the layout statement, one line per layout record, trimmed.
// A column the statement lacks, or a failing statement, raises the database error.
QStringList linhasLayoutExp(db::Database &db, qint64 idLayout, const ParametrosLayout &parametros);

// Writes a label's lines to the port (the printer output's route for text lines).
using EscreverLinhas = std::function<void(const QString &porta, const QStringList &linhas)>;

// The station shows a missing or inactive layout's message in a message box of this font size.
inline constexpr int kTamanhoMensagemLayout = 15;

// The destination label: the layout of the order's destination market (Q_VerificaDestino).
struct EtiquetaDestino
{
    std::optional<qint64> layout; // LAYOUT; none when it is null
    bool ativo = true;            // ATIVO of the layout
    db::Value lote;               // LOTE_ETIQUETA of the carcass record
    db::Value dia;                // DIA of the carcass record
    db::Value dataProducao;       // the board's production date
    db::Value dataAbate;          // the order's slaughter date
};

// The entry label: the production line's layout.
struct EtiquetaEntrada
{
    std::optional<qint64> layout; // ID_LAYOUT_ETQ_ENTRADA_DESOSSA; none when it is null
    bool etiquetaAtiva = true;    // ETIQUETA_ATIVA of the line
    QString descricaoEtiqueta;    // DESCRICAO_ETIQUETA of the line
    qint64 idOrdemProducao = 0;   // the current order
};

// Print the label through escrever. A missing or inactive layout prints nothing and returns its
// message; an empty text means printed. Errors while printing are raised with their message.
QString ImprimirEtiquetaDestino(db::Database &db, const QString &porta,
                                const EtiquetaDestino &etiqueta, const EscreverLinhas &escrever);
QString ImprimirEtiquetaEntrada(db::Database &db, const QString &porta,
                                const EtiquetaEntrada &etiqueta, const EscreverLinhas &escrever);

} // namespace labels
