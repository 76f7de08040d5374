<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Trascina con il tasto sinistro o destro del mouse.
 - Tieni premuto MAIUSC per ridimensionare liberamente
 - Tieni premuto COMANDO per scalare soltanto
 - Tieni premuto ALT per ruotare soltanto
 - Fai doppio clic per annullare la rotazione.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Porta in secondo piano</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Elimina contenuto</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Tutti i %1 contenuti selezionati verranno eliminati. Vuoi continuare?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Porta in secondo piano</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>L&apos;ultima esportazione in questo file è ancora in fase di completamento. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>La dimensione di uscita %1 x %2 è troppo grande. Scegli una dimensione più piccola.</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Porta in primo piano</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Porta avanti</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Porta indietro</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Porta in secondo piano</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Prospettiva</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Scegli il colore dell&apos;ombra</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>Seleziona il colore della forma</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Nessuna forma</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Conversione di %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Compressione di %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Impossibile scrivere il file GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossibile aprire il file. È danneggiato o non è supportato.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>Editor GIF</translation>
    </message>
    <message>
        <source>GIF Adjustment</source>
        <translation>Regolazione GIF</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Dimensioni GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Impostazioni GIF</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>Trascina qui per tagliare la GIF</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Apri GIF</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossibile aprire il file. È danneggiato o non è supportato.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (infinito)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>Ruota anche la tela</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>Dimensioni originali della GIF</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Adatta a</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Esporta</translation>
    </message>
</context>
<context>
    <name>GifApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Apri GIF</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Adesivo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Esporta GIF</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Fotogramma iniziale</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Fotogramma finale</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Ridimensiona in proporzione</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Scegli il colore di sfondo</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Numero di ripetizioni</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infinito)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversa</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>Questa è l&apos;area &quot;Aggiungi contenuto&quot;</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>Questa è l&apos;area di destra</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permesso negato.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>File o cartella inesistente.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>Il nome è un collegamento creato da un altro utente in una cartella condivisa: non viene seguito, in modo che nessuno dei tuoi file venga sostituito attraverso di esso.</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Da foto a GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Da video a GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>Editor GIF</translation>
    </message>
</context>
<context>
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>Adatta a 160x160</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>Adatta a 320x320</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>Adatta a 640x640</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>Adatta a 800x800</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>Adatta a 1024x1024</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>Adatta a 1280x1280</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>Adatta a 1440x1440</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>Adatta a 1920x1920</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>Foto quadrata (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram quadrato</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>Verticale (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram verticale</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>Orizzontale (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram orizzontale</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>Storie (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Storie di Instagram</translation>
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
        <translation>Standard (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok standard</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>Link/post (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Post di Facebook</translation>
    </message>
    <message>
        <source>Reel (1080x1350 - 4:5)</source>
        <translation>Reel (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Facebook Reel</source>
        <translation>Reel di Facebook</translation>
    </message>
    <message>
        <source>Post (1200x675 - 16:9)</source>
        <translation>Post (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Post di Twitter</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Impossibile mostrare l&apos;anteprima del video.</translation>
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
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Domande frequenti sul prodotto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contatta l&apos;assistenza clienti</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>La lingua è stata cambiata. Riavvia l&apos;applicazione.</translation>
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
        <translation>Guida</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Domande frequenti sul prodotto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contatta l&apos;assistenza clienti</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>La lingua è stata cambiata. Riavvia l&apos;applicazione.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Da foto a GIF</translation>
    </message>
    <message>
        <source>Frame Adjustment</source>
        <translation>Regolazione fotogramma</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Dimensioni GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Impostazioni GIF</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>Impossibile aprire queste immagini. Sono danneggiate o non supportate:</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>Trascina la miniatura per riordinare</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Esporta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annulla</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Comuni</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>Aggiungi fotogrammi</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Adesivo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Esporta GIF</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Numero di ripetizioni</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infinito)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Ridimensiona in proporzione</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">Scegli il colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Durata (ms)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Scegli il colore di sfondo</translation>
    </message>
</context>
<context>
    <name>PhotoFrameStrip</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Non mostrare più.</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>Vuoi rimuovere questo fotogramma?</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>Non è stato possibile leggere %n immagine, esclusa dalla GIF.</numerusform>
            <numerusform>Non è stato possibile leggere %n immagini, escluse dalla GIF.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>Conversione di %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Compressione di %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Impossibile scrivere il file GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossibile aprire il file. È danneggiato o non è supportato.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Regolazione fine</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Capovolgi orizz.</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Capovolgi vert.</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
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
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>File GIF</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation type="vanished">Home</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>%1 immagini selezionate</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 oggetti selezionati</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Fai doppio clic per modificare...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Modifica curva del testo</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Rimuovi forma del testo</translation>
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
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>Timeline::VideoTrimWidget</name>
    <message>
        <source>Begin Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Conversione di %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Compressione di %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Impossibile scrivere il file GIF:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossibile aprire il file. È danneggiato o non è supportato.</translation>
    </message>
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>Il video finisce prima, a %1: la GIF contiene da %2 a %1 invece che da %2 a %3.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Da video a GIF</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Regolazione video</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Dimensioni GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Impostazioni GIF</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Impossibile mostrare l&apos;anteprima del video.</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>Trascina qui per tagliare il video</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossibile aprire il file. È danneggiato o non è supportato.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>Dimensioni originali del video</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Adatta a</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>Questo video finisce prima: le immagini si fermano a %1, anche se il file indica una durata di %2.</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>Il file potrebbe essere danneggiato o copiato in modo incompleto. Solo la parte fino a %1 può diventare una GIF.</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Apri video</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Adesivo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Esporta GIF</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Ridimensiona in proporzione</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Scegli il colore di sfondo</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Numero di ripetizioni</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infinito)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversa</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Ora di fine</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Guida</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Guida online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Domande frequenti sul prodotto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Contatta l&apos;assistenza clienti</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">Informazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">Lingua</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">La lingua è stata cambiata. Riavvia l&apos;applicazione.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Vuoi uscire?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire dal programma?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossibile aprire il file. È danneggiato o non è supportato.</translation>
    </message>
</context>
</TS>
