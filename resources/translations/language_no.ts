<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Dra med venstre eller høyre museknapp.
 - Hold SHIFT nede for fri endring av størrelse
 - Hold COMMAND nede for bare å skalere
 - Hold ALT nede for bare å rotere
 - Dobbeltklikk for å tilbakestille rotasjonen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lag</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Fremst</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytt fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytt bak</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bakerst</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Slett innhold</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Alle de %1 merkede elementene blir slettet. Vil du fortsette?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Fremst</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytt fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytt bak</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bakerst</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Kunne ikke laste inn filen.</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Kunne ikke laste inn filen.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>Den siste eksporten til denne filen fullføres fortsatt. Prøv igjen om et øyeblikk.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>Utdatastørrelsen %1 x %2 er for stor. Velg en mindre størrelse.</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Topp</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bunn</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekkevne</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Rekkefølge</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Fremst</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flytt fram</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flytt bak</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bakerst</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektiv</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekkevne</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Skyggefarge</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Velg skyggefarge</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Metning</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Lysstyrke</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>Velg formfarge</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekkevne</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marg</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Ingen form</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Konverterer %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Komprimerer %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF-filen kan ikke skrives:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan ikke åpnes. Den er enten skadet eller støttes ikke.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>GIF-redigering</translation>
    </message>
    <message>
        <source>GIF Adjustment</source>
        <translation>GIF-justering</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF-størrelse</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF-innstillinger</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>Dra her for å klippe GIF-en</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Tilpass</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Åpne GIF</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan ikke åpnes. Den er enten skadet eller støttes ikke.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Én gang</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (uendelig)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vend vannrett</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vend loddrett</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>Roter lerretet samtidig</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>Opprinnelig GIF-størrelse</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Tilpass til</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Avbryt</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Eksporter</translation>
    </message>
</context>
<context>
    <name>GifApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Åpne GIF</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Klistremerke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Speilvend</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Roter</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Eksporter GIF</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Første bilde</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Siste bilde</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Skaler proporsjonalt</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Velg bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildefrekvens</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Antall gjentakelser</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (uendelig)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Rekkefølge</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvendt</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>Dette er feltet «Legg til innhold»</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>Dette er det høyre feltet</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disken er full.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Tilgang nektet.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Filen eller mappen finnes ikke.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Ikke nok minne.</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>Navnet er en lenke som en annen bruker har laget i en delt mappe: den følges ikke, slik at ingen av filene dine blir erstattet gjennom den.</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Bilde til GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video til GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>GIF-redigering</translation>
    </message>
</context>
<context>
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>Tilpass til 160x160</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>Tilpass til 320x320</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>Tilpass til 640x640</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>Tilpass til 800x800</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>Tilpass til 1024x1024</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>Tilpass til 1280x1280</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>Tilpass til 1440x1440</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>Tilpass til 1920x1920</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>Kvadratisk bilde (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram kvadratisk</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>Stående (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram stående</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>Liggende (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram liggende</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>Historier (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Instagram-historier</translation>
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
        <translation>Generell (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok generell</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>Lenke/innlegg (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Facebook-innlegg</translation>
    </message>
    <message>
        <source>Reel (1080x1350 - 4:5)</source>
        <translation>Reel (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Facebook Reel</source>
        <translation>Facebook-reel</translation>
    </message>
    <message>
        <source>Post (1200x675 - 16:9)</source>
        <translation>Innlegg (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Twitter-innlegg</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Forhåndsvisningen av videoen kan ikke vises.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Nettbasert hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stilte spørsmål</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Språket er byttet. Start programmet på nytt.</translation>
    </message>
</context>
<context>
    <name>NativeMainWindow</name>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Nettbasert hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stilte spørsmål</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Språket er byttet. Start programmet på nytt.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Bilde til GIF</translation>
    </message>
    <message>
        <source>Frame Adjustment</source>
        <translation>Bildejustering</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF-størrelse</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF-innstillinger</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Tilpass</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>Disse bildene kan ikke åpnes. De er enten skadet eller ikke støttet:</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>Dra miniatyrbildet for å endre rekkefølgen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vend vannrett</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vend loddrett</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Eksporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Avbryt</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Vanlige</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>Legg til bilder</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Klistremerke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Speilvend</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Roter</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Eksporter GIF</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Antall gjentakelser</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (uendelig)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Skaler proporsjonalt</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">Velg skyggefarge</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Varighet (ms)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Velg bakgrunnsfarge</translation>
    </message>
</context>
<context>
    <name>PhotoFrameStrip</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Ikke vis igjen.</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>Vil du fjerne dette bildet?</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>%n bilde kunne ikke leses og ble utelatt fra GIF-en.</numerusform>
            <numerusform>%n bilder kunne ikke leses og ble utelatt fra GIF-en.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>Konverterer %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Komprimerer %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF-filen kan ikke skrives:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan ikke åpnes. Den er enten skadet eller støttes ikke.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Bilde</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Finjustering</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Vend vannrett</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Vend loddrett</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Speilvend</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vend vannrett</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vend loddrett</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Skjema</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farge:</translation>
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
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoer</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>GIF-filer</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Rediger tekst</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreking</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation type="vanished">Hjem</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Utvalg</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>%1 bilder merket</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 objekter merket</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Dobbeltklikk for å redigere...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Rediger tekst</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Rediger tekstkurve</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Fjern tekstform</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
</context>
<context>
    <name>Timeline::VideoTrimWidget</name>
    <message>
        <source>Begin Time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Sluttid</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Konverterer %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Komprimerer %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>GIF-filen kan ikke skrives:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan ikke åpnes. Den er enten skadet eller støttes ikke.</translation>
    </message>
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>Videoen slutter tidlig, ved %1: GIF-en inneholder %2 til %1 i stedet for %2 til %3.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Video til GIF</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Videojustering</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF-størrelse</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF-innstillinger</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vend vannrett</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vend loddrett</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Forhåndsvisningen av videoen kan ikke vises.</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>Dra her for å klippe videoen</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan ikke åpnes. Den er enten skadet eller støttes ikke.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Metning</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>Opprinnelig videostørrelse</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Tilpass til</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egendefinert</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>Denne videoen slutter tidlig: bildene stopper ved %1, selv om filen oppgir lengden %2.</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>Filen kan være skadet eller ufullstendig kopiert. Bare delen fram til %1 kan gjøres om til en GIF.</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Hjem</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Åpne video</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Klistremerke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Speilvend</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Roter</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Eksporter GIF</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Skaler proporsjonalt</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Velg bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildefrekvens</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Antall gjentakelser</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (uendelig)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Rekkefølge</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omvendt</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Sluttid</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Nettbasert hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Ofte stilte spørsmål</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">Om</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">Språk</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">Språket er byttet. Start programmet på nytt.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Forlat</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Vil du forlate redigeringen?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Er du sikker på at du vil avslutte?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Filen kan ikke åpnes. Den er enten skadet eller støttes ikke.</translation>
    </message>
</context>
</TS>
