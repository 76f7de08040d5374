<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Arrastre con el botón izquierdo o derecho del ratón.
 - Mantenga pulsada MAYÚS para cambiar el tamaño libremente
 - Mantenga pulsada COMANDO para solo escalar
 - Mantenga pulsada ALT para solo girar
 - Haga doble clic para restablecer el giro.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Eliminar contenido</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Se eliminarán los %1 contenidos seleccionados. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>No se pudo cargar el archivo.</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>No se pudo cargar el archivo.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>La última exportación a este archivo todavía se está terminando. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>El tamaño de salida %1 x %2 es demasiado grande. Elija un tamaño más pequeño.</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Traer al frente</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Enviar al fondo</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Color de la sombra</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Seleccionar el color de la sombra</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>Seleccionar el color de la forma</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Sin forma</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Convirtiendo %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Comprimiendo %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>No se puede escribir el archivo GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>No se puede abrir el archivo actual. Está dañado o no es compatible.</translation>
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
        <translation>Ajuste del GIF</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Tamaño del GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Ajustes de GIF</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>Arrastre aquí para recortar el GIF</translation>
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
        <translation>No se puede abrir el archivo actual. Está dañado o no es compatible.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (infinito)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>Girar también el lienzo</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>Tamaño original del GIF</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Abrir GIF</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Pegatina</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exportar GIF</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Fotograma inicial</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Fotograma final</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Escalar proporcionalmente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Seleccionar el color de fondo</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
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
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infinito)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversa</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>Este es el cuadro &quot;Añadir contenido&quot;</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>Este es el cuadro derecho</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permiso denegado.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>No existe el archivo o la carpeta.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>El nombre es un enlace que otro usuario creó en una carpeta compartida: no se sigue, para que ninguno de sus archivos sea reemplazado a través de él.</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto a GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo a GIF</translation>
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
        <translation>Foto cuadrada (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram cuadrado</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>Vertical (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram vertical</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>Horizontal (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram horizontal</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>Historias (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Historias de Instagram</translation>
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
        <translation>General (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok general</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>Enlace/publicación (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Publicación de Facebook</translation>
    </message>
    <message>
        <source>Reel (1080x1350 - 4:5)</source>
        <translation>Reel (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Facebook Reel</source>
        <translation>Reel de Facebook</translation>
    </message>
    <message>
        <source>Post (1200x675 - 16:9)</source>
        <translation>Publicación (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Publicación de Twitter</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>No se puede mostrar la vista previa del vídeo.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Preguntas frecuentes del producto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar con atención al cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>El idioma se ha cambiado correctamente. Reinicie la aplicación.</translation>
    </message>
</context>
<context>
    <name>NativeMainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Preguntas frecuentes del producto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar con atención al cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>El idioma se ha cambiado correctamente. Reinicie la aplicación.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto a GIF</translation>
    </message>
    <message>
        <source>Frame Adjustment</source>
        <translation>Ajuste del fotograma</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Tamaño del GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Ajustes de GIF</translation>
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
        <translation>No se pueden abrir estas imágenes. Están dañadas o no son compatibles:</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>Arrastre la miniatura para reordenar</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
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
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Comunes</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>Añadir fotogramas</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Pegatina</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exportar GIF</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infinito)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Escalar proporcionalmente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">Seleccionar el color de la sombra</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Duración (ms)</translation>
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
        <translation>Seleccionar el color de fondo</translation>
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
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>No volver a mostrar.</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>¿Desea quitar este fotograma?</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>No se pudo leer %n imagen, que se ha omitido del GIF.</numerusform>
            <numerusform>No se pudieron leer %n imágenes, que se han omitido del GIF.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>Convirtiendo %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Comprimiendo %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>No se puede escribir el archivo GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>No se puede abrir el archivo actual. Está dañado o no es compatible.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Ajuste fino</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Voltear horiz.</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Voltear vert.</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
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
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>Archivos GIF</translation>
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
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation type="vanished">Inicio</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>%1 imágenes seleccionadas</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 objetos seleccionados</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Haga doble clic para editar...</translation>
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
        <translation>Editar curva del texto</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Quitar forma del texto</translation>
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
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>Timeline::VideoTrimWidget</name>
    <message>
        <source>Begin Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Convirtiendo %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Comprimiendo %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>No se puede escribir el archivo GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>No se puede abrir el archivo actual. Está dañado o no es compatible.</translation>
    </message>
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>El vídeo termina antes, en %1: el GIF contiene de %2 a %1 en lugar de %2 a %3.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Vídeo a GIF</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Ajuste del vídeo</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Tamaño del GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Ajustes de GIF</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>No se puede mostrar la vista previa del vídeo.</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>Arrastre aquí para recortar el vídeo</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>No se puede abrir el archivo actual. Está dañado o no es compatible.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>Tamaño original del vídeo</translation>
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
        <translation>Calidad</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>Este vídeo termina antes: sus imágenes se detienen en %1, aunque el archivo indica una duración de %2.</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>Puede que el archivo esté dañado o copiado de forma incompleta. Solo la parte hasta %1 puede convertirse en GIF.</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Abrir vídeo</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Pegatina</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exportar GIF</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Escalar proporcionalmente</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Seleccionar el color de fondo</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Número de repeticiones</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infinito)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversa</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Ayuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Ayuda en línea</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Preguntas frecuentes del producto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Contactar con atención al cliente</translation>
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
        <translation type="vanished">El idioma se ha cambiado correctamente. Reinicie la aplicación.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>¿Desea salir?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>No se puede abrir el archivo actual. Está dañado o no es compatible.</translation>
    </message>
</context>
</TS>
