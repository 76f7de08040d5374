<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Træk med venstre eller højre museknap.
 - Hold SHIFT nede for frit at ændre størrelse
 - Hold COMMAND nede for kun at skalere
 - Hold ALT nede for kun at rotere
 - Dobbeltklik for at nulstille rotationen.</translation>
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
        <translation>Forrest</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flyt frem</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flyt tilbage</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bagerst</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Slet indhold</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Alle %1 markerede elementer slettes. Vil du fortsætte?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Forrest</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flyt frem</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flyt tilbage</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bagerst</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Filen kunne ikke indlæses.</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Filen kunne ikke indlæses.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>Den seneste eksport til denne fil er ved at blive afsluttet. Prøv igen om et øjeblik.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>Outputstørrelsen %1 x %2 er for stor. Vælg en mindre størrelse.</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bund</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Uigennemsigtighed</translation>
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
        <translation>Rækkefølge</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Forrest</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Flyt frem</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Flyt tilbage</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Bagerst</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektiv</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Uigennemsigtighed</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Skyggefarve</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Vælg skyggefarve</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Mætning</translation>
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
        <translation>Farve</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>Vælg formens farve</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Uigennemsigtighed</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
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
        <translation>Den aktuelle fil kan ikke åbnes. Den er enten beskadiget eller understøttes ikke.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>GIF-editor</translation>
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
        <translation>GIF-indstillinger</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>Træk her for at beskære GIF&apos;en</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Tilpas</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Åbn GIF</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Den aktuelle fil kan ikke åbnes. Den er enten beskadiget eller understøttes ikke.</translation>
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
        <translation type="vanished">0 (uendeligt)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vend vandret</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vend lodret</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>Rotér lærredet med</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>Oprindelig GIF-størrelse</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Tilpas til</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tilpasset</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuller</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Eksportér</translation>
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
        <translation>Åbn GIF</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Klistermærke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spejlvend</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Eksportér GIF</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Første billede</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Sidste billede</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Skalér proportionalt</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Vælg baggrundsfarve</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Billedhastighed</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tilpasset</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Antal gentagelser</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (uendeligt)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Rækkefølge</translation>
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
        <translation>Dette er feltet &quot;Tilføj indhold&quot;</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>Dette er det højre felt</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>Disken er fuld.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Adgang nægtet.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Filen eller mappen findes ikke.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Der er ikke nok hukommelse.</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>Navnet er et link, som en anden bruger har oprettet i en delt mappe: det følges ikke, så ingen af dine filer bliver erstattet gennem det.</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto til GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video til GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>GIF-editor</translation>
    </message>
</context>
<context>
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>Tilpas til 160x160</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>Tilpas til 320x320</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>Tilpas til 640x640</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>Tilpas til 800x800</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>Tilpas til 1024x1024</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>Tilpas til 1280x1280</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>Tilpas til 1440x1440</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>Tilpas til 1920x1920</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>Kvadratisk foto (1080x1080 - 1:1)</translation>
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
        <translation>Generel (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok generel</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>Link/opslag (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Facebook-opslag</translation>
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
        <translation>Opslag (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Twitter-opslag</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Videoeksemplet kan ikke vises.</translation>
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
        <translation>Minimer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stillede spørgsmål</translation>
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
        <translation>Sproget er skiftet. Genstart programmet.</translation>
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
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stillede spørgsmål</translation>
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
        <translation>Sproget er skiftet. Genstart programmet.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto til GIF</translation>
    </message>
    <message>
        <source>Frame Adjustment</source>
        <translation>Billedjustering</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF-størrelse</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF-indstillinger</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Tilpas</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>Disse billeder kan ikke åbnes. De er enten beskadigede eller ikke understøttet:</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>Træk miniaturen for at ændre rækkefølgen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vend vandret</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vend lodret</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Eksportér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuller</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tilpasset</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Almindelige</translation>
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
        <translation>Tilføj billeder</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Klistermærke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spejlvend</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Eksportér GIF</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Antal gentagelser</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (uendeligt)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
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
        <translation>Skalér proportionalt</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">Vælg skyggefarve</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Varighed (ms)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tilpasset</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Vælg baggrundsfarve</translation>
    </message>
</context>
<context>
    <name>PhotoFrameStrip</name>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Vis ikke igen.</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>Vil du fjerne dette billede?</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>%n billede kunne ikke læses og blev udeladt af GIF&apos;en.</numerusform>
            <numerusform>%n billeder kunne ikke læses og blev udeladt af GIF&apos;en.</numerusform>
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
        <translation>Den aktuelle fil kan ikke åbnes. Den er enten beskadiget eller understøttes ikke.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Finjustering</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Vend vandret</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Vend lodret</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Spejlvend</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vend vandret</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vend lodret</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farve:</translation>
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
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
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
        <translation>Redigér tekst</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreget</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Indsæt</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>%1 billeder markeret</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 objekter markeret</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Dobbeltklik for at redigere...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Redigér tekst</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Redigér tekstkurve</translation>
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
        <translation>Redigér</translation>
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
        <translation>Starttidspunkt</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Sluttidspunkt</translation>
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
        <translation>Den aktuelle fil kan ikke åbnes. Den er enten beskadiget eller understøttes ikke.</translation>
    </message>
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>Videoen slutter tidligt, ved %1: GIF&apos;en indeholder %2 til %1 i stedet for %2 til %3.</translation>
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
        <translation>GIF-indstillinger</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Vend vandret</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vend lodret</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Videoeksemplet kan ikke vises.</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>Træk her for at beskære videoen</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Den aktuelle fil kan ikke åbnes. Den er enten beskadiget eller understøttes ikke.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Mætning</translation>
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
        <translation>Oprindelig videostørrelse</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Tilpas til</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tilpasset</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>Denne video slutter tidligt: billederne stopper ved %1, selvom filen angiver længden %2.</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>Filen kan være beskadiget eller ufuldstændigt kopieret. Kun delen op til %1 kan laves til en GIF.</translation>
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
        <translation>Åbn video</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Klistermærke</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spejlvend</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotér</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Eksportér GIF</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Skalér proportionalt</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Vælg baggrundsfarve</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Billedhastighed</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Antal gentagelser</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (uendeligt)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Rækkefølge</translation>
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
        <translation>Starttidspunkt</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Sluttidspunkt</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Hjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Onlinehjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Ofte stillede spørgsmål</translation>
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
        <translation type="vanished">Sprog</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">Sproget er skiftet. Genstart programmet.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Forlad</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Vil du forlade redigeringen?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Er du sikker på, at du vil afslutte?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Den aktuelle fil kan ikke åbnes. Den er enten beskadiget eller understøttes ikke.</translation>
    </message>
</context>
</TS>
