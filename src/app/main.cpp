#include "platform/ui/AreaDeTrabalhoX11.h"
#include "platform/ui/MensagensQt.h"
#include "platform/ui/SistemaQt.h"
#include "platform/ui/Traducoes.h"
#include "shell/ui/FigurasBotao.h"
#include "shell/ui/StartUP.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program ends when the main window is closed, whatever else is loaded.
    app.setQuitOnLastWindowClosed(false);
    Traducoes::Instala();
    app.setWindowIcon(QIcon(FigurasBotao::Figura(QStringLiteral("imgconceptnext"))));
    Mensagens::Instala(std::make_unique<MensagensQt>());
    Sistema::Instala(std::make_unique<SistemaQt>());
    AreaDeTrabalho::Instala(std::make_unique<AreaDeTrabalhoX11>());
    StartUP::SubMain();
    return app.exec();
}
