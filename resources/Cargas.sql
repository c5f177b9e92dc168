-- Loads database "Cargas.mdb": the three catalogues of surface loads, values in kgf/m².
-- Descriptions in upper case, unique within their table.
-- Unit weights used (kgf/m³): cement and sand mortar 2100, plaster (reboco) 1900, gypsum 1250,
-- granite and marble 2800, slate 2700, quartzite 2600, concrete 2500, terrazzo 2400, porcelain tile 2300,
-- ceramic tile 2000, hardwood 1000, water 1000.
-- Sums rounded up to the next 5 kgf/m²; screed alone kept at 21 kgf/m² per cm.

BEGIN TRANSACTION;

DROP TABLE IF EXISTS "Revestimento";
DROP TABLE IF EXISTS "Sobrecargas";
DROP TABLE IF EXISTS "Ações Variáveis";

CREATE TABLE "Revestimento" ("Descrição" TEXT(55), "Valor" REAL);
CREATE TABLE "Sobrecargas" ("Descrição" TEXT(55), "Valor" REAL);
CREATE TABLE "Ações Variáveis" ("Descrição" TEXT(55), "Valor" REAL);

-- Floor finishes of steps and landings (load j).
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('CERÂMICA 1 CM + ARGAMASSA 3 CM', 85);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('CERÂMICA 1 CM + ARGAMASSA 3 CM + REBOCO 1,5 CM', 115);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('CERÂMICA 1 CM + ARGAMASSA 3 CM + GESSO 0,5 CM', 90);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('PORCELANATO 1 CM + ARGAMASSA 3 CM', 90);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('PORCELANATO 1 CM + ARGAMASSA 3 CM + REBOCO 1,5 CM', 115);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('GRANITO 2 CM + ARGAMASSA 3 CM', 120);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('GRANITO 2 CM + ARGAMASSA 3 CM + REBOCO 1,5 CM', 150);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('GRANITO 3 CM + ARGAMASSA 3 CM', 150);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('GRANITO 3 CM + ARGAMASSA 3 CM + REBOCO 1,5 CM', 180);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('MÁRMORE 2 CM + ARGAMASSA 3 CM', 120);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('MÁRMORE 2 CM + ARGAMASSA 3 CM + REBOCO 1,5 CM', 150);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('MÁRMORE 3 CM + ARGAMASSA 3 CM', 150);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('ARDÓSIA 1 CM + ARGAMASSA 3 CM', 90);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('PEDRA SÃO TOMÉ 2 CM + ARGAMASSA 3 CM', 115);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('GRANILITE 1 CM + ARGAMASSA 2,5 CM', 80);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('TACO DE MADEIRA 2 CM + ARGAMASSA 3 CM', 85);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('PISO LAMINADO 0,8 CM + CONTRAPISO 3 CM', 75);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('DEGRAU DE MADEIRA MACIÇA 3 CM', 30);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('PISO VINÍLICO 3 MM + CONTRAPISO 3 CM', 70);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('CARPETE + CONTRAPISO 3 CM', 70);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('CIMENTADO QUEIMADO 2 CM', 45);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('CAPA DE CONCRETO 3 CM', 75);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('CARPETE SOBRE O CONCRETO', 5);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('CONTRAPISO 1 CM', 21);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('CONTRAPISO 2 CM', 42);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('CONTRAPISO 3 CM', 63);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('CONTRAPISO 5 CM', 105);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('REBOCO NO TETO 1,5 CM', 30);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('REBOCO NO TETO 2 CM', 40);
INSERT INTO "Revestimento" ("Descrição", "Valor") VALUES ('GESSO NO TETO 0,5 CM', 10);

-- Live loads of stairs, ramps and landings (load k).
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA SEM ACESSO AO PÚBLICO', 250);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA COM ACESSO AO PÚBLICO', 300);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA RESIDENCIAL SEM ACESSO AO PÚBLICO', 250);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA RESIDENCIAL DE USO COMUM', 300);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE SERVIÇO OU DE CASA DE MÁQUINAS', 250);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE EDIFÍCIO DE ESCRITÓRIOS', 300);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE EDIFÍCIO COMERCIAL', 300);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE LOJA OU CENTRO COMERCIAL', 400);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE RESTAURANTE', 300);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE BIBLIOTECA', 300);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE ESCOLA', 400);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE HOSPITAL', 400);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE TEATRO OU CINEMA', 400);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE GINÁSIO DE ESPORTES', 500);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE ARQUIBANCADA DE ESTÁDIO', 500);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE SALÃO DE BAILE OU CASA DE SHOWS', 500);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('ESCADA DE PASSARELA DE PEDESTRES', 500);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('RAMPA DE PEDESTRES SEM ACESSO AO PÚBLICO', 250);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('RAMPA DE PEDESTRES COM ACESSO AO PÚBLICO', 300);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('RAMPA DE HOSPITAL (MACAS E CADEIRAS DE RODAS)', 400);
INSERT INTO "Sobrecargas" ("Descrição", "Valor") VALUES ('RAMPA DE GARAGEM PARA AUTOMÓVEIS', 300);

-- Other variable actions on stairs (load L).
INSERT INTO "Ações Variáveis" ("Descrição", "Valor") VALUES ('CORRIMÃO METÁLICO (EQUIVALENTE DISTRIBUÍDO)', 10);
INSERT INTO "Ações Variáveis" ("Descrição", "Valor") VALUES ('GUARDA-CORPO DE VIDRO (EQUIVALENTE DISTRIBUÍDO)', 25);
INSERT INTO "Ações Variáveis" ("Descrição", "Valor") VALUES ('DIVISÓRIAS LEVES SEM POSIÇÃO DEFINIDA', 100);
INSERT INTO "Ações Variáveis" ("Descrição", "Valor") VALUES ('MANUTENÇÃO E LIMPEZA', 50);
INSERT INTO "Ações Variáveis" ("Descrição", "Valor") VALUES ('LUMINÁRIAS E SINALIZAÇÃO DE EMERGÊNCIA', 10);
INSERT INTO "Ações Variáveis" ("Descrição", "Valor") VALUES ('TUBULAÇÕES E ELETRODUTOS SUSPENSOS', 20);
INSERT INTO "Ações Variáveis" ("Descrição", "Valor") VALUES ('VASOS E ORNAMENTOS DECORATIVOS', 30);
INSERT INTO "Ações Variáveis" ("Descrição", "Valor") VALUES ('ÁGUA DE CHUVA EM ESCADA EXTERNA (LÂMINA DE 2 CM)', 20);
INSERT INTO "Ações Variáveis" ("Descrição", "Valor") VALUES ('PLATAFORMA ELEVATÓRIA DE ESCADA', 50);
INSERT INTO "Ações Variáveis" ("Descrição", "Valor") VALUES ('MULTIDÃO EM ESCADA DE ESTÁDIO (ACRÉSCIMO)', 200);

COMMIT;
