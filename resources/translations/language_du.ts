<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Sleep met de linker- of rechtermuisknop.
 - Houd SHIFT ingedrukt om vrij te schalen
 - Houd COMMAND ingedrukt om alleen te schalen
 - Houd ALT ingedrukt om alleen te draaien
 - Dubbelklik om de draaiing te herstellen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Naar achtergrond</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Inhoud verwijderen</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Alle %1 geselecteerde elementen worden verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Het bestand kan niet worden geladen.</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Het bestand kan niet worden geladen.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>De vorige export naar dit bestand wordt nog afgerond. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>De uitvoergrootte %1 x %2 is te groot. Kies een kleinere grootte.</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Stapelen</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Naar voren</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectief</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Schaduwkleur</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Schaduwkleur kiezen</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>Vormkleur kiezen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Geen vorm</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>%1 converteren</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 comprimeren</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Het GIF-bestand kan niet worden geschreven:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Het huidige bestand kan niet worden geopend. Het is beschadigd of wordt niet ondersteund.</translation>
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
        <translation>GIF aanpassen</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF-grootte</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF-instellingen</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>Sleep hier om de GIF in te korten</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Passend maken</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>GIF openen</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Het huidige bestand kan niet worden geopend. Het is beschadigd of wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eén keer</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (oneindig)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>Canvas mee draaien</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>Oorspronkelijke GIF-grootte</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Passend in</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuleren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Exporteren</translation>
    </message>
</context>
<context>
    <name>GifApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>GIF openen</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>GIF exporteren</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Beginframe</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Eindframe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Proportioneel schalen</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Achtergrondkleur kiezen</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Framerate</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Aantal herhalingen</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (oneindig)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omgekeerd</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>Dit is het vak &apos;Inhoud toevoegen&apos;</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>Dit is het rechtervak</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Toegang geweigerd.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Het bestand of de map bestaat niet.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>De naam is een koppeling die een andere gebruiker in een gedeelde map heeft gemaakt: deze wordt niet gevolgd, zodat geen van uw bestanden erdoor wordt vervangen.</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto naar GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Video naar GIF</translation>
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
        <translation>Passend in 160x160</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>Passend in 320x320</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>Passend in 640x640</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>Passend in 800x800</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>Passend in 1024x1024</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>Passend in 1280x1280</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>Passend in 1440x1440</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>Passend in 1920x1920</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>Vierkante foto (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram vierkant</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>Staand (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram staand</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>Liggend (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram liggend</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>Verhalen (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Instagram-verhalen</translation>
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
        <translation>Algemeen (720x1280 - 9:16)</translation>
    </message>
    <message>
        <source>Tiktok General</source>
        <translation>Tiktok algemeen</translation>
    </message>
    <message>
        <source>Link/Post (1200x630 - 1.91:1)</source>
        <translation>Link/bericht (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Facebook-bericht</translation>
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
        <translation>Bericht (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Twitter-bericht</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>De videovoorvertoning kan niet worden weergegeven.</translation>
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
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online-help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact met klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>De taal is gewijzigd. Start de toepassing opnieuw.</translation>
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
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online-help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact met klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>De taal is gewijzigd. Start de toepassing opnieuw.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Foto naar GIF</translation>
    </message>
    <message>
        <source>Frame Adjustment</source>
        <translation>Frame aanpassen</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF-grootte</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF-instellingen</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Passend maken</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>Deze afbeeldingen kunnen niet worden geopend. Ze zijn beschadigd of worden niet ondersteund:</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>Sleep de miniatuur om de volgorde te wijzigen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Exporteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuleren</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>Frames toevoegen</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>GIF exporteren</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Aantal herhalingen</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (oneindig)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Proportioneel schalen</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">Schaduwkleur kiezen</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Duur (ms)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Achtergrondkleur kiezen</translation>
    </message>
</context>
<context>
    <name>PhotoFrameStrip</name>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Niet meer weergeven.</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>Wilt u dit frame verwijderen?</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>%n afbeelding kon niet worden gelezen en is weggelaten uit de GIF.</numerusform>
            <numerusform>%n afbeeldingen konden niet worden gelezen en zijn weggelaten uit de GIF.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>%1 converteren</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 comprimeren</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Het GIF-bestand kan niet worden geschreven:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Het huidige bestand kan niet worden geopend. Het is beschadigd of wordt niet ondersteund.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Fijnafstelling</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Verticaal spiegelen</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Verticaal spiegelen</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulier</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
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
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>GIF-bestanden</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Onderstrepen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation type="vanished">Start</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>%1 afbeeldingen geselecteerd</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 objecten geselecteerd</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Dubbelklik om te bewerken...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Tekstcurve bewerken</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Tekstvorm verwijderen</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>Timeline::VideoTrimWidget</name>
    <message>
        <source>Begin Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>%1 converteren</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>%1 comprimeren</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Het GIF-bestand kan niet worden geschreven:
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Het huidige bestand kan niet worden geopend. Het is beschadigd of wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>De video eindigt vroeg, op %1: de GIF bevat %2 tot %1 in plaats van %2 tot %3.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Video naar GIF</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Video aanpassen</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>GIF-grootte</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>GIF-instellingen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>De videovoorvertoning kan niet worden weergegeven.</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>Sleep hier om de video in te korten</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Het huidige bestand kan niet worden geopend. Het is beschadigd of wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>Oorspronkelijke videogrootte</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Passend in</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>Deze video eindigt vroeg: de beelden stoppen op %1, hoewel het bestand een lengte van %2 opgeeft.</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>Het bestand is mogelijk beschadigd of onvolledig gekopieerd. Alleen het deel tot %1 kan een GIF worden.</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Video openen</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>GIF exporteren</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Proportioneel schalen</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Achtergrondkleur kiezen</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Framerate</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Aantal herhalingen</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (oneindig)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omgekeerd</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Online-help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">Veelgestelde vragen</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Contact met klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">Over</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">Taal</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">De taal is gewijzigd. Start de toepassing opnieuw.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Wilt u de bewerking verlaten?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Het huidige bestand kan niet worden geopend. Het is beschadigd of wordt niet ondersteund.</translation>
    </message>
</context>
</TS>
