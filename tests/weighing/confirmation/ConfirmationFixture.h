#pragma once
// A plant ready for confirmations: a company, a deboning line with an open plan table, a product
// and one order of it, plus helpers for the stock lots, the confirmation values and the counts
// the recording tests look at.

#include "support/DatabaseFixture.h"
#include "support/ErpFixtures.h"
#include "weighing/confirmation/ConfirmationRecording.h"

#include <QDateTime>
#include <memory>

class ConfirmationTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_fixtures = std::make_unique<erp::Fixtures>(db());
        erp::Fixtures &f = *m_fixtures;
        empresa = f.company();
        linha = f.line(empresa);
        tabela = f.planTable(linha);
        produto = f.product(empresa, erp::ProductSpec{});
        ordem = f.order(empresa, tabela, produto);
    }

    erp::Fixtures &fixtures() { return *m_fixtures; }
    erp::Lot lote(const QString &pesoKg = "20.000")
    {
        return fixtures().lot(empresa, produto, pesoKg);
    }

    // One confirmation of the order in reader mode: the weight split over the pieces, each
    // piece from the given lot (0: none).
    weighing::station::WeighingData dados(qint64 pesoGramas, int pecas = 1, qint64 idLote = 0)
    {
        using namespace weighing::station;
        WeighingData d;
        d.formaEntrada = Leitor;
        d.dataMovimento = QDateTime(QDate(2024, 5, 2), QTime(10, 30));
        d.usuario = QStringLiteral("OPERADOR");
        d.nomeTerminal = QStringLiteral("ESTACAO1");
        d.codigoEmpresa = empresa.codigo;
        d.idLinhaProducao = linha;
        d.codigoAlmoxarifadoProducao = empresa.productionWarehouse;
        d.enderecoLinha = empresa.address;
        d.dataProducao = QDate(2024, 5, 2);
        d.taraCarretilha = 3300;
        for (qint64 peso : pesosDasPecas(pesoGramas, pecas)) {
            RecordedPiece p;
            p.peso = peso;
            p.idOrdemProducao = ordem;
            p.codigoProduto = QString::number(produto.code);
            p.idLoteEntrada = idLote;
            d.pecas.append(p);
        }
        return d;
    }

    qint64 contagem(const QString &sql) { return scalar(sql).toLongLong(); }
    qint64 pesagens() { return contagem("select count(*) from kolva_pec.pesagem_desossa"); }

    erp::Company empresa;
    qint64 linha = 0, tabela = 0, ordem = 0;
    erp::Product produto;

private:
    std::unique_ptr<erp::Fixtures> m_fixtures;
};
