<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Arraste com o botão esquerdo ou direito do rato.
 - Mantenha SHIFT premido para redimensionar livremente
 - Mantenha COMMAND premido para apenas redimensionar
 - Mantenha ALT premido para apenas rodar
 - Faça duplo clique para repor a rotação.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Enviar para trás</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Eliminar conteúdo</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Todos os %1 conteúdos selecionados serão eliminados. Pretende continuar?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Não foi possível carregar o ficheiro.</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Não foi possível carregar o ficheiro.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>A última exportação para este ficheiro ainda está a ser concluída. Tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>O tamanho de saída %1 x %2 é grande demais. Escolha um tamanho menor.</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Recuar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspetiva</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Cor da sombra</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Selecionar a cor da sombra</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>Selecionar a cor da forma</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margem</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Sem forma</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>A converter %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>A comprimir %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Não é possível gravar o ficheiro GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Não é possível abrir o ficheiro atual. Está danificado ou não é suportado.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>Editor de GIF</translation>
    </message>
    <message>
        <source>GIF Adjustment</source>
        <translation>Ajuste do GIF</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Tamanho do GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Definições do GIF</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>Arraste aqui para cortar o GIF</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Abrir GIF</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Não é possível abrir o ficheiro atual. Está danificado ou não é suportado.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (infinito)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>Rodar também a tela</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>Tamanho original do GIF</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Ajustar a</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Exportar</translation>
    </message>
</context>
<context>
    <name>GifApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Abrir GIF</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocolante</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exportar GIF</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Imagem inicial</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Imagem final</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Redimensionar proporcionalmente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Selecionar a cor de fundo</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Taxa de imagens</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Número de repetições</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infinito)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertida</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>Esta é a área &quot;Adicionar conteúdo&quot;</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>Esta é a área da direita</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permissão negada.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Ficheiro ou pasta inexistente.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>O nome é uma ligação criada por outro utilizador numa pasta partilhada: não é seguida, para que nenhum dos seus ficheiros seja substituído através dela.</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto para GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>Editor de GIF</translation>
    </message>
</context>
<context>
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>Ajustar a 160x160</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>Ajustar a 320x320</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>Ajustar a 640x640</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>Ajustar a 800x800</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>Ajustar a 1024x1024</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>Ajustar a 1280x1280</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>Ajustar a 1440x1440</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>Ajustar a 1920x1920</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>Foto quadrada (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram quadrado</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>Retrato (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram retrato</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>Paisagem (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram paisagem</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>Histórias (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Histórias do Instagram</translation>
    </message>
    <message>
        <source>HD (1080x1920 - 9:16)</source>
        <translation>HD (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok HD</source>
        <translation>Tiktok HD</translation>
    </message>
    <message>
        <source>General (720x1280 - 9:16)</source>
        <translation>Geral (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok geral</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>Ligação/publicação (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Publicação do Facebook</translation>
    </message>
    <message>
        <source>Reel (1080x1350 - 4:5)</source>
        <translation>Reel (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Facebook Reel</source>
        <translation>Reel do Facebook</translation>
    </message>
    <message>
        <source>Post (1200x675 - 16:9)</source>
        <translation>Publicação (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Publicação do Twitter</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Não é possível mostrar a pré-visualização do vídeo.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Perguntas frequentes do produto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar o apoio ao cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>O idioma foi alterado. Reinicie a aplicação.</translation>
    </message>
</context>
<context>
    <name>NativeMainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Perguntas frequentes do produto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar o apoio ao cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>O idioma foi alterado. Reinicie a aplicação.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto para GIF</translation>
    </message>
    <message>
        <source>Frame Adjustment</source>
        <translation>Ajuste da imagem</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Tamanho do GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Definições do GIF</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>Não é possível abrir estas imagens. Estão danificadas ou não são suportadas:</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>Arraste a miniatura para reordenar</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Exportar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Cancelar</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Comuns</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>Adicionar imagens</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocolante</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exportar GIF</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Número de repetições</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infinito)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Redimensionar proporcionalmente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">Selecionar a cor da sombra</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Duração (ms)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Selecionar a cor de fundo</translation>
    </message>
</context>
<context>
    <name>PhotoFrameStrip</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Não mostrar novamente.</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>Pretende remover esta imagem?</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>Não foi possível ler %n imagem, que foi excluída do GIF.</numerusform>
            <numerusform>Não foi possível ler %n imagens, que foram excluídas do GIF.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>A converter %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>A comprimir %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Não é possível gravar o ficheiro GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Não é possível abrir o ficheiro atual. Está danificado ou não é suportado.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Ajuste fino</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Inverter horiz.</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Inverter vert.</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Inverter verticalmente</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>G:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>Arquivos GIF</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation type="vanished">Início</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>%1 imagens selecionadas</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 objetos selecionados</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Faça duplo clique para editar...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Editar curva do texto</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Remover forma do texto</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>Timeline::VideoTrimWidget</name>
    <message>
        <source>Begin Time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fim</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>A converter %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>A comprimir %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Não é possível gravar o ficheiro GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Não é possível abrir o ficheiro atual. Está danificado ou não é suportado.</translation>
    </message>
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>O vídeo termina mais cedo, em %1: o GIF contém %2 a %1 em vez de %2 a %3.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo para GIF</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Ajuste do vídeo</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Tamanho do GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Definições do GIF</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Inverter horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Inverter verticalmente</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Não é possível mostrar a pré-visualização do vídeo.</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>Arraste aqui para cortar o vídeo</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Não é possível abrir o ficheiro atual. Está danificado ou não é suportado.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>Tamanho original do vídeo</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Ajustar a</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>Este vídeo termina mais cedo: as imagens param em %1, embora o ficheiro indique a duração de %2.</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>O ficheiro pode estar danificado ou copiado de forma incompleta. Só a parte até %1 pode ser transformada em GIF.</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocolante</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exportar GIF</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Redimensionar proporcionalmente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Selecionar a cor de fundo</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Taxa de imagens</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Número de repetições</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infinito)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertida</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fim</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Ajuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Ajuda online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Perguntas frequentes do produto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Contactar o apoio ao cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">Idioma</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">O idioma foi alterado. Reinicie a aplicação.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Pretende sair?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Tem a certeza de que pretende sair?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Não é possível abrir o ficheiro atual. Está danificado ou não é suportado.</translation>
    </message>
</context>
</TS>
