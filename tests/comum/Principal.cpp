#include "comum/Principal.h"

#include "comum/MensagensRoteiro.h"
#include "controls/ui/BotaoImagem.h"
#include "geometry/ui/ESTGEOMET.h"
#include "loads/BancoCargas.h"
#include "loads/ui/ESTCARGAS.h"
#include "loads/ui/frmDataGrid.h"
#include "model/ArquivoProjeto.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/ESTCONCEP.h"
#include "model/ui/FormResultados.h"
#include "platform/DiretorioPrograma.h"
#include "settings/TS_Cfg.h"
#include "settings/ui/CFG.h"
#include "settings/ui/VerificaCfg.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

MDIMAIN* Principal()
{
    frmSplash::MDIStartupPos = true;
    MDIMAIN* m = Janela<MDIMAIN>();
    m->show();
    QApplication::setActiveWindow(m);
    return m;
}

void FechaPrograma()
{
    Descarrega<MDIMAIN>();
    Janelas::DescarregaTodas();
    TS_Cfg::ConfiguracaoVigente.clear();
}

ESTGEOMET* AplicaConcepcao(const QString& codigo)
{
    MDIMAIN* m = Principal();
    if (!TS_Files::BancoProjeto.isValid())
        m->buttontoolnewClick();
    ESTCONCEP* c = Janela<ESTCONCEP>();
    c->tsCONESTTIP1->setCurrentIndex(codigo.mid(0, 1).toInt());
    c->tsCONESTTIP2->setCurrentIndex(codigo.mid(1, 1).toInt());
    c->tsCONESTTIP3->setCurrentIndex(codigo.mid(2, 1).toInt());
    c->ButtonConcepToObrigClick();
    return Janela<ESTGEOMET>();
}

ESTCARGAS* EntraNasCargas()
{
    ESTGEOMET* g = AplicaConcepcao(QStringLiteral("020"));
    g->tsGEOLVT->setText(QStringLiteral("2,8"));
    g->tsGEOLX->setText(QStringLiteral("1,2"));
    emit g->ButtonObrigToCompl->Click();
    g->tsGEODEFGEOLY[1]->setText(QStringLiteral("3"));
    g->tsGEODEFGEOLY[2]->setText(QStringLiteral("2"));
    emit g->ButtonComplToGeo->Click();
    emit g->ButtonGeoToCargas->Click();
    return Janela<ESTCARGAS>();
}

void EscolheRevestimento(ESTCARGAS* w, const QString& descricao, double valor)
{
    const QString banco = QDir(DiretorioPrograma()).filePath(QStringLiteral("Cargas.mdb"));
    if (!QFile::exists(banco)) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(DIRETORIO_CONSTRUIDO "/Cargas.mdb"), banco));
        QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
    }
    {
        BancoCargas dados;
        ASSERT_EQ(dados.Abre(banco, QStringLiteral("Revestimento")).numero, 0);
        if (dados.ProcuraDescricao(descricao) < 0) {
            ASSERT_EQ(dados.Adiciona(descricao, float(valor)).numero, 0);
        }
    }
    // The editor is modal: the record is picked once it shows.
    QTimer::singleShot(0, [descricao] {
        frmDataGrid* e = Janela<frmDataGrid>();
        for (int i = 0; i < e->grdDataGrid->rowCount(); ++i)
            if (e->grdDataGrid->item(i, 0)->text() == descricao)
                e->grdDataGrid->setCurrentCell(i, 0);
        e->Command1->click();
    });
    emit w->ButtonRevest->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
    emit w->ButtonRevest->Click();
}

JanelaResultados* CalculaConcepcao(const QString& codigo, const DadosConcepcao& dados)
{
    ESTGEOMET* g = AplicaConcepcao(codigo);
    g->tsGEOLVT->setText(QStringLiteral("1,6"));
    g->tsGEOLX->setText(QString::fromLatin1(dados.largura));
    if (dados.espessura)
        g->tsGEOH->setText(QString::fromLatin1(dados.espessura));
    g->tsGEONDP[dados.degraus]->setChecked(true);
    emit g->ButtonObrigToCompl->Click();
    const bool adjacentes = codigo.mid(1, 1) == QLatin1String("5");
    const int colunas = adjacentes ? 2 : TS_OBJ::NumeroLances(codigo);
    for (int k = 1; k <= colunas; ++k)
        g->tsGEODEFGEOLY[k]->setText(colunas == 1 ? QStringLiteral("3,6") : QStringLiteral("3"));
    if (adjacentes)
        g->tsGEOSL->setText(QStringLiteral("0,3"));
    emit g->ButtonComplToGeo->Click();
    emit g->ButtonGeoToCargas->Click();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    w->tsCGAK->setFocus();
    w->tsCGAK->setText(QStringLiteral("300"));
    emit w->ButtonCargasToResult->Click();
    return FormResultadosCarregada(codigo);
}

JanelaResultados* CalculaLance(
    const char* codigo, const char* desnivel, const char* largura, const char* lance, const char* cargas, int resposta)
{
    const auto decimal = [](const char* t) { return QString::fromUtf8(t).replace(u',', QLocale().decimalPoint()); };
    ESTGEOMET* g = AplicaConcepcao(QString::fromLatin1(codigo));
    Digita(g->tsGEOLVT, decimal(desnivel));
    Digita(g->tsGEOLX, decimal(largura));
    emit g->ButtonObrigToCompl->Click();
    g->tsGEODEFGEOLY[1]->setText(decimal(lance));
    emit g->ButtonComplToGeo->Click();
    emit g->ButtonGeoToCargas->Click();
    ESTCARGAS* w = Janela<ESTCARGAS>();
    if (!cargas)
        Digita(w->tsCGAK, QStringLiteral("300"));
    else
        for (QLineEdit* carga : {w->tsCGAJ, w->tsCGAK, w->tsCGAL})
            Digita(carga, QString::fromLatin1(cargas));
    Roteiro().respostas = {resposta};
    emit w->ButtonCargasToResult->Click();
    return FormResultadosCarregada(QString::fromLatin1(codigo));
}

void Abre(const QString& caminho)
{
    DialogoDoTeste().respostas.push_back(caminho);
    Janela<MDIMAIN>()->OPENPRJ->trigger();
}

void Digita(QWidget* caixa, const QString& texto)
{
    caixa->setFocus();
    if (auto* l = qobject_cast<QLineEdit*>(caixa))
        l->setText(texto);
    else if (auto* c = qobject_cast<QComboBox*>(caixa))
        c->setEditText(texto);
}

void ConfirmaAjustes(const std::vector<std::pair<const char*, QString>>& valores)
{
    Principal()->buttontoolcfgClick();
    CFG* cfg = Janela<CFG>();
    for (const auto& [chave, valor] : valores)
        if (auto* lista = cfg->findChild<QComboBox*>(chave))
            lista->setCurrentIndex(valor.toInt());
        else
            Digita(cfg->findChild<QLineEdit*>(chave), valor);
    // The mouse over the window, then over Confirm.
    TS_Buttons::EstadoBotoesCfg();
    emit cfg->buttoncfgset->MouseMove(Qt::NoButton, Qt::NoModifier, QPoint());
    cfg->ButtonCFGSet_Click();
}

QString Guardado(const QString& caminho)
{
    const ArquivoProjeto::Leitura l = ArquivoProjeto::LeProjeto(caminho);
    const ArquivoProjeto::Projeto& p = l.projeto;
    QStringList linhas {l.resultado.Descricao, p.codigo, QString::number(p.defineGeometria)};
    auto campos = [&linhas](const QMap<QString, QVariant>& c) {
        for (auto i = c.begin(); i != c.end(); ++i)
            linhas << i.key() + QStringLiteral(" = ") + i.value().toString();
    };
    campos(p.estrutura);
    for (const auto& lance : p.lances)
        campos(lance);
    for (const ArquivoProjeto::Apoio& a : p.apoios)
        linhas << QStringLiteral("apoio %1%2 = %3").arg(a.linha).arg(a.indice).arg(a.nome);
    for (const ArquivoProjeto::Posicao& q : p.posicoes)
        linhas << QStringLiteral("posição %1%2 = %3 %4 %5")
                      .arg(q.linha)
                      .arg(q.posicao)
                      .arg(q.numero.toString(), q.barras.toString(), q.espacamento.toString())
                + QStringLiteral(" ø") + q.bitola.toString();
    return linhas.join(u'\n');
}

bool CopiaPelaMetade(const QString& origem, const QString& destino)
{
    bool ok = true;
    {
        QSqlDatabase b = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("Meio"));
        b.setDatabaseName(origem);
        ok = b.open();
        QSqlQuery q(b);
        // A cache of one page writes the changed pages into the file before the end of the change.
        for (const char* sql : {"PRAGMA cache_size = 1", "BEGIN", "UPDATE tsEST SET tsESTPROJ = 'pela metade'",
                 "UPDATE tsARM SET tsARMN = '99'", "UPDATE tsREAMOM SET tsREAMOMID = 'X'"})
            ok = ok && q.exec(QString::fromLatin1(sql));
        ok = ok && QFile::copy(origem, destino)
            && QFile::copy(origem + QStringLiteral("-journal"), destino + QStringLiteral("-journal"));
        q.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("Meio"));
    return ok;
}
