#include "outputs/ui/ESTx20.h"

#include "model/ModuleVAR.h"
#include "model/TS_Files.h"
#include "model/TS_OBJ.h"
#include "model/ui/Associacoes.h"
#include "outputs/ui/FigurasESTx20.h"
#include "shell/ui/BotaoImagem.h"
#include "shell/ui/FiltroNumerico.h"
#include "shell/ui/MDIMAIN.h"
#include "shell/ui/TS_Buttons.h"
#include "shell/ui/VerificaArmadura.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

constexpr int Lances = 2;
constexpr int AlturaLinha = 20;

QString nome(const char* prefixo, int k, int j)
{
    return QString::fromLatin1(prefixo) + QString::number(k) + QString::number(j);
}

QLineEdit* caixa(QWidget* pai, const QString& nome, bool digitada, int largura)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    c->setReadOnly(!digitada);
    c->setFixedSize(largura, AlturaLinha);
    c->setAlignment(digitada ? Qt::AlignLeft : Qt::AlignRight);
    return c;
}

QComboBox* lista(QWidget* pai, const QString& nome, bool editavel, int largura)
{
    auto* l = new QComboBox(pai);
    l->setObjectName(nome);
    l->setEditable(editavel);
    l->setFixedSize(largura, AlturaLinha);
    return l;
}

QLabel* rotulo(QWidget* pai, const char* texto, int largura = 0)
{
    auto* r = new QLabel(QString::fromUtf8(texto), pai);
    if (largura)
        r->setFixedWidth(largura);
    return r;
}

QHBoxLayout* novaLinha(QBoxLayout* coluna, int recuo = 0)
{
    auto* l = new QHBoxLayout;
    l->setSpacing(4);
    if (recuo)
        l->addSpacing(recuo);
    coluna->addLayout(l);
    return l;
}

// The picture box of a tab: white, with its image label.
QWidget* caixaDeFigura(const char* nomeCaixa, const char* nomeImagem, QLabel*& imagem)
{
    auto* caixa = new QWidget;
    caixa->setObjectName(QString::fromLatin1(nomeCaixa));
    caixa->setAutoFillBackground(true);
    QPalette p = caixa->palette();
    p.setColor(QPalette::Window, Qt::white);
    caixa->setPalette(p);
    imagem = new QLabel(caixa);
    imagem->setObjectName(QString::fromLatin1(nomeImagem));
    return caixa;
}

void centra(QLabel* imagem)
{
    const QWidget* caixa = imagem->parentWidget();
    imagem->move((caixa->width() - imagem->width()) / 2, (caixa->height() - imagem->height()) / 2);
}

} // namespace

ESTx20::ESTx20()
    : JanelaResultados(QStringLiteral("20"), SemLeiaute {})
{
    setFixedSize(9435 / 15, 5040 / 15);

    FrameRes = new QGroupBox(QStringLiteral("Com 4 (Quatro) Apoios "));
    FrameRes->setObjectName(QStringLiteral("FrameRes"));
    FrameRes->setFixedWidth(356);
    auto* dentro = new QVBoxLayout(FrameRes);
    dentro->setContentsMargins(4, 2, 4, 4);
    dentro->addWidget(SSTabRes);
    for (int k = 1; k <= Lances; ++k)
        SSTabRes->addTab(lance(k), QStringLiteral("%1º Lance").arg(k));
    SSTabRes->addTab(consumo(), QStringLiteral("Consumo"));

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(ButtonResToCargas);
    botoes->addStretch();
    botoes->addWidget(ButtonResPrint);
    botoes->addWidget(ButtonResPlot);
    auto* direita = new QVBoxLayout;
    direita->addWidget(figuras(), 1);
    direita->addLayout(botoes);
    auto* janela = new QHBoxLayout(this);
    janela->setContentsMargins(8, 4, 8, 8);
    janela->setSpacing(8);
    janela->addWidget(FrameRes);
    janela->addLayout(direita, 1);

    for (QWidget* w : {static_cast<QWidget*>(FrameRes), static_cast<QWidget*>(SSTabRes), static_cast<QWidget*>(SSTab1),
             static_cast<QWidget*>(ImgPlanta), static_cast<QWidget*>(ImgPerfil)})
        RestauraAoMover(w);
    PicPlanta->installEventFilter(this);
    PicPerfil->installEventFilter(this);

    connect(SSTabRes, &QTabWidget::currentChanged, this, [](int aba) {
        if (aba == Lances)
            Janela<MDIMAIN>()->CalcConsumo(ModeloEscada.CodigoConcepcao);
    });
}

QWidget* ESTx20::lance(int k)
{
    auto* pagina = new QWidget;
    auto* coluna = new QVBoxLayout(pagina);
    coluna->setContentsMargins(6, 6, 6, 6);
    coluna->setSpacing(3);
    constexpr int Titulo = 150;

    // Lines 1 to 4: reactions with their beam names, then the moments under the reactions' values.
    auto* valores = new QGridLayout;
    valores->setHorizontalSpacing(4);
    valores->setVerticalSpacing(3);
    valores->setColumnMinimumWidth(0, Titulo);
    static const char* const titulos[] = {"Reação na Viga Inferior", "Reação na Viga Superior",
        "Momento Positivo na Direção Y", "Momento Negativo na Direção Y"};
    static const char* const unidades[] = {"kgf/m", "kgf/m", "kgfm", "kgfm"};
    for (int j = 1; j <= 4; ++j) {
        // The moments' titles run on over the empty beam-name column.
        valores->addWidget(rotulo(pagina, titulos[j - 1]), j - 1, 0, 1, j <= 2 ? 1 : 3);
        if (j <= 2) {
            tsRESREAMOMID[k][j] = caixa(pagina, nome("tsRESREAMOMID", k, j), true, 52);
            valores->addWidget(tsRESREAMOMID[k][j], j - 1, 1);
            valores->addWidget(rotulo(pagina, "="), j - 1, 2);
            connect(tsRESREAMOMID[k][j], &QLineEdit::textChanged, this,
                [this] { gravaCampoAtivo("tsREAMOM", "tsREAMOMID", 7); });
        }
        tsRESREAMOMVAL[k][j] = caixa(pagina, nome("tsRESREAMOMVAL", k, j), false, 64);
        valores->addWidget(tsRESREAMOMVAL[k][j], j - 1, 3);
        valores->addWidget(rotulo(pagina, unidades[j - 1]), j - 1, 4);
    }
    valores->setColumnStretch(5, 1);
    coluna->addLayout(valores);
    static const char* const areas[]
        = {"As Positiva ( Asy +) =", "As Negativa ( Asy - ) =", "As de Distribuição ( Asx ) ="};
    for (int p = 1; p <= 3; ++p) {
        coluna->addSpacing(2);
        QHBoxLayout* l = novaLinha(coluna);
        l->addWidget(rotulo(pagina, areas[p - 1], Titulo));
        tsRESARMAS[k][p] = caixa(pagina, nome("tsRESARMAS", k, p), false, 52);
        l->addWidget(tsRESARMAS[k][p]);
        l->addWidget(rotulo(pagina, "cm²/m"));
        l->addStretch();
        linhaDeBarras(pagina, coluna, k, p);
    }
    coluna->addStretch();
    return pagina;
}

void ESTx20::linhaDeBarras(QWidget* pagina, QBoxLayout* coluna, int k, int p)
{
    QHBoxLayout* l = novaLinha(coluna, 12);
    QLineEdit* n = caixa(pagina, nome("tsRESARMN", k, p), true, 30);
    n->setAlignment(Qt::AlignCenter);
    n->setMaxLength(3);
    // Set before its change event is connected: the default numbers are not stored.
    n->setText(QString::number((k - 1) * 3 + p));
    QComboBox* nb = lista(pagina, nome("tsRESARMNB", k, p), true, 48);
    QComboBox* fi = lista(pagina, nome("tsRESARMFI", k, p), false, 64);
    QComboBox* esp = lista(pagina, nome("tsRESARMESP", k, p), true, 56);
    QLineEdit* comp = caixa(pagina, nome("tsRESARMCOMP", k, p), false, 44);
    tsRESARMN[k][p] = n;
    tsRESARMNB[k][p] = nb;
    tsRESARMFI[k][p] = fi;
    tsRESARMESP[k][p] = esp;
    tsRESARMCOMP[k][p] = comp;

    const std::pair<const char*, QWidget*> pecas[] = {{"N", n}, {"=", nb}, {"ø", fi}, {"c", esp}, {"-", comp}};
    for (const auto& [texto, campo] : pecas) {
        l->addWidget(rotulo(pagina, texto));
        l->addWidget(campo);
    }
    l->addStretch();

    FiltroNumerico::Instala(nb, QStringLiteral("99"), QStringLiteral("99"));
    FiltroNumerico::Instala(esp, QStringLiteral("99,9"), QStringLiteral("99,99"));
    connect(n, &QLineEdit::textChanged, this, [this] { gravaCampoAtivo("tsARM", "tsARMN", 3); });
    for (QComboBox* c : {nb, esp})
        connect(c, &QComboBox::editTextChanged, this, [] { TS_Buttons::VerificaArmaduraResultado(); });
    connect(fi, &QComboBox::activated, this, [this, k, p] { BitolaClick(k, p); });
}

QWidget* ESTx20::consumo()
{
    auto* pagina = new QWidget;
    auto* g = new QGridLayout(pagina);
    g->setContentsMargins(8, 16, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);
    static const char* const colunas[] = {"Ferro (Kg)", "Concreto (m³)", "Formas (m²)"};
    static const char* const linhas[] = {"1º Lance", "2º Lance", "Total"};
    for (int c = 0; c < 3; ++c) {
        QLabel* cabeca = rotulo(pagina, colunas[c]);
        cabeca->setAlignment(Qt::AlignCenter);
        g->addWidget(cabeca, 0, c + 1);
    }
    QLabel** tipos[] = {tsLANCONFE, tsLANCONCON, tsLANCONFOR};
    static const char* const prefixos[] = {"tsLANCONFE", "tsLANCONCON", "tsLANCONFOR"};
    for (int k = 1; k <= Lances + 1; ++k) {
        const bool total = k > Lances;
        g->addWidget(rotulo(pagina, linhas[k - 1]), k, 0);
        for (int c = 0; c < 3; ++c) {
            auto* r = new QLabel(QStringLiteral("0"), pagina);
            r->setObjectName(QString::fromLatin1(prefixos[c]) + (total ? QStringLiteral("TOT") : QString::number(k)));
            r->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            r->setFixedHeight(AlturaLinha);
            r->setMinimumWidth(76);
            tipos[c][total ? 0 : k] = r;
            g->addWidget(r, k, c + 1);
        }
    }
    g->setRowStretch(Lances + 2, 1);
    g->setColumnStretch(4, 1);
    return pagina;
}

QWidget* ESTx20::figuras()
{
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    PicPlanta = caixaDeFigura("PicPlanta", "ImgPlanta", ImgPlanta);
    PicPerfil = caixaDeFigura("PicPerfil", "ImgPerfil", ImgPerfil);
    SSTab1->addTab(PicPlanta, QStringLiteral("Vista em Planta"));
    SSTab1->addTab(PicPerfil, QStringLiteral("Vista em Perfil"));
    return SSTab1;
}

void ESTx20::Form_Load()
{
    JanelaResultados::Form_Load();
    SSTabRes->setCurrentIndex(0);
    SSTab1->setCurrentIndex(0);
    ImgPlanta->setPixmap(FigurasESTx20::Figura(QStringLiteral("I020120Aspb")));
    const bool escada = ModeloEscada.CodigoConcepcao.left(1) != QLatin1String("1");
    ImgPerfil->setPixmap(
        FigurasESTx20::Figura(escada ? QStringLiteral("I030130Aspfe") : QStringLiteral("I030130Aspfr")));
    ImgPlanta->resize(ImgPlanta->pixmap().size());
    ImgPerfil->resize(ImgPerfil->pixmap().size());
    centraImagens();
}

void ESTx20::centraImagens()
{
    centra(ImgPerfil);
    centra(ImgPlanta);
}

void ESTx20::BitolaClick(int k, int p)
{
    TControlesResultado& c = TS_OBJ::ControlesResultado;
    auto* fi = qobject_cast<QComboBox*>(c.RESARM[k][p][4].data());
    auto* nb = qobject_cast<QComboBox*>(c.RESARM[k][p][3].data());
    auto* esp = qobject_cast<QComboBox*>(c.RESARM[k][p][5].data());
    if (!fi || !nb || !esp)
        return;
    const int i = fi->currentIndex();
    nb->setEditText(nb->itemText(i));
    esp->setEditText(esp->itemText(i));
}

void ESTx20::gravaCampoAtivo(const char* tabela, const char* campo, int tamanho)
{
    QWidget* c = focusWidget();
    if (c && c->objectName().isEmpty() && qobject_cast<QComboBox*>(c->parentWidget()))
        c = c->parentWidget();
    QString texto;
    if (auto* e = qobject_cast<QLineEdit*>(c))
        texto = e->text();
    else if (auto* l = qobject_cast<QComboBox*>(c))
        texto = l->currentText();
    else
        return;
    const QString n = c->objectName();
    if (n.size() < 2)
        return;
    TS_OBJ::GravaCampo(TS_Files::BancoProjeto, QLatin1String(tabela), QLatin1String(campo), texto.left(tamanho),
        n.mid(n.size() - 2, 1), n.right(1));
}

bool ESTx20::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::Resize && (objeto == PicPlanta || objeto == PicPerfil))
        centraImagens();
    return JanelaResultados::eventFilter(objeto, e);
}

void ESTx20::resizeEvent(QResizeEvent* e)
{
    JanelaResultados::resizeEvent(e);
    if (!Carregada<MDIMAIN>())
        return;
    MDIMAIN* m = Janela<MDIMAIN>();
    if (m->PRUM_LARGURAFORM > 0)
        m->ChildResize(this);
}
