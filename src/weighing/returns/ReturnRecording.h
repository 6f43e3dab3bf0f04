#pragma once
// A raw-material return: the box read (a box weighed into the order), and its recording: a new
// stock lot with a new box number and the return row, in one transaction. The label request is
// made only once that transaction has committed, so no label is ever printed for rows that were
// rolled back.
#include "db/Database.h"
#include "db/Value.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace weighing::returns {

// The first row of Q_DadosEtiqueta: the read box within the order. Weights in grams.
struct ReadBox
{
    qint64 idLoteEntrada = 0;
    qint64 sequencialProduto = 0;
    db::Value dataValidade, dataProducao, dataImpressa;
    db::Value tipoEmbalagem, origem, codigoSif;
    db::Value idItemRecepcaoProduto;
    db::Value idIdioma, idIdiomaPcp, idLayoutExp;
    QString descricao, codigoProduto, descricaoLinha;
    db::Value dataProgramacao;
    qint64 pesoDesossa = 0; // the weight with which the box entered the order
    qint64 idTabelaPcpProducao = 0;
};

// The box of that number weighed into the order, newest lot first; nullopt when none was.
std::optional<ReadBox> caixaLida(db::Database &db, const QString &numeroCaixa,
                                 qint64 idOrdemProducao);
// Whether the plan table is active in production control.
bool tabelaAtiva(db::Database &db, qint64 idTabelaPcp);
// What the returns of a read lot have given back so far, in grams.
qint64 pesoRetornado(db::Database &db, qint64 idLoteLido);
// Whether the employee who logs in as `usuario` may authorise second copies (no employee: no).
bool permiteSegundaVia(db::Database &db, const QString &usuario);
// Whether a product's production label is printed.
bool imprimirEtiqueta(db::Database &db, const QString &codigoProduto);

// The board's line row: where the returned lot goes.
struct ReturnLine
{
    qint64 codigoEmpresa = 0;
    QString codigoFabrica;
    db::Value codigoAlmoxarifadoProducao, idEnderecoAlmoxarifado;
    db::Value tipoMovimento;    // TP_MOV_ENTRADA_RETORNO_DES
    db::Value especieMovimento; // ESPECIE_RELACIONADA of that movement type
};

struct ReturnInput
{
    qint64 idOrdemProducao = 0;
    ReadBox caixa;
    qint64 liquido = 0; // grams
    qint64 tara = 0;    // grams
    int pecas = 1;
    QString nomeTerminal;
    ReturnLine linha;
};

struct RecordedReturn
{
    qint64 idRetorno = 0;
    qint64 idLoteEntrada = 0; // the lot created
    QString numeroCaixa;      // its box number
};

// A return that the rules refuse (the box cannot give back that much); nothing was written.
class ReturnRefused : public std::runtime_error
{
public:
    explicit ReturnRefused(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem)
    {
    }
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// Records the return in a transaction of its own, under a lock on the read lot (two stations
// returning from one box never give back more than it brought). Raises ReturnRefused when the
// returns would exceed the box, a db::DatabaseError for any failure of the database (the box
// numbering included); in both cases nothing is written. aposGravar runs after the commit only.
RecordedReturn gravarRetorno(db::Database &db, const ReturnInput &dados,
                             const std::function<void(const RecordedReturn &)> &aposGravar = {});

} // namespace weighing::returns
