<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AbstractContent</name>
    <message>
        <source>Drag with Left or Right mouse button.
 - Hold down SHIFT for free resize
 - Hold down COMMAND to scale only
 - Hold down ALT to rotate only
 - Double click to restore rotation.</source>
        <translation>Faites glisser avec le bouton gauche ou droit de la souris.
 - Maintenez MAJ pour redimensionner librement
 - Maintenez COMMANDE pour mettre à l&apos;échelle uniquement
 - Maintenez ALT pour faire pivoter uniquement
 - Double-cliquez pour annuler la rotation.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Arrière-plan</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Delete content</source>
        <translation>Supprimer le contenu</translation>
    </message>
    <message>
        <source>All the %1 selected content will be deleted, do you want to continue?</source>
        <translation>Les %1 éléments sélectionnés seront supprimés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossible de charger le fichier.</translation>
    </message>
</context>
<context>
    <name>CanvasAppliance</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to load file.</source>
        <translation>Impossible de charger le fichier.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The last export to this file is still being finished. Please try again in a moment.</source>
        <translation>La dernière exportation vers ce fichier est encore en cours de finalisation. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The output size %1 x %2 is too large. Please choose a smaller size.</source>
        <translation>La taille de sortie %1 x %2 est trop grande. Veuillez choisir une taille plus petite.</translation>
    </message>
</context>
<context>
    <name>ColorBorderWidget</name>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
</context>
<context>
    <name>ContentProperties</name>
    <message>
        <source>Stack</source>
        <translation>Empilement</translation>
    </message>
    <message>
        <source>To Front</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Reculer</translation>
    </message>
    <message>
        <source>To Back</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation>Choisir la couleur de l&apos;ombre</translation>
    </message>
</context>
<context>
    <name>FinetuneWidget</name>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
</context>
<context>
    <name>FrameWidget</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Select shape color</source>
        <translation>Choisir la couleur de la forme</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>No Shape</source>
        <translation>Aucune forme</translation>
    </message>
</context>
<context>
    <name>GIF2GIFEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Conversion de %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Compression de %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Impossible d&apos;écrire le fichier GIF :
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossible d&apos;ouvrir le fichier. Il est endommagé ou n&apos;est pas pris en charge.</translation>
    </message>
</context>
<context>
    <name>GifAppliance</name>
    <message>
        <source>GIF Editor</source>
        <translation>Éditeur GIF</translation>
    </message>
    <message>
        <source>GIF Adjustment</source>
        <translation>Réglages du GIF</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Taille du GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Paramètres GIF</translation>
    </message>
    <message>
        <source>Drag here to trim GIF</source>
        <translation>Faites glisser ici pour découper le GIF</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Ouvrir un GIF</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossible d&apos;ouvrir le fichier. Il est endommagé ou n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation type="vanished">0 (infini)</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Rotate Canvas Together</source>
        <translation>Faire pivoter le canevas aussi</translation>
    </message>
    <message>
        <source>Original GIF Size</source>
        <translation>Taille d&apos;origine du GIF</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Ajuster à</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Exporter</translation>
    </message>
</context>
<context>
    <name>GifApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Open GIF</source>
        <translation>Ouvrir un GIF</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocollant</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exporter le GIF</translation>
    </message>
    <message>
        <source>Start Frame</source>
        <translation>Image de début</translation>
    </message>
    <message>
        <source>End Frame</source>
        <translation>Image de fin</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Redimensionner proportionnellement</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Choisir la couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Nombre de boucles</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infini)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>This is the &apos;add content&apos; Box</source>
        <translation>Zone « Ajouter du contenu »</translation>
    </message>
    <message>
        <source>This is the right Box</source>
        <translation>Zone de droite</translation>
    </message>
</context>
<context>
    <name>GifExporterBase</name>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Permission refusée.</translation>
    </message>
    <message>
        <source>No such file or folder.</source>
        <translation>Fichier ou dossier introuvable.</translation>
    </message>
    <message>
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <source>The name is a link that another user made in a shared folder: it is not followed, so that none of your files is replaced through it.</source>
        <translation>Ce nom est un lien créé par un autre utilisateur dans un dossier partagé : il n&apos;est pas suivi, afin qu&apos;aucun de vos fichiers ne soit remplacé par son intermédiaire.</translation>
    </message>
</context>
<context>
    <name>HomeScene</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Photo en GIF</translation>
    </message>
    <message>
        <source>Video to GIF</source>
        <translation>Vidéo en GIF</translation>
    </message>
    <message>
        <source>GIF Editor</source>
        <translation>Éditeur GIF</translation>
    </message>
</context>
<context>
    <name>IQCanvasSizes</name>
    <message>
        <source>Fit into 160x160</source>
        <translation>Ajuster à 160x160</translation>
    </message>
    <message>
        <source>Fit into 320x320</source>
        <translation>Ajuster à 320x320</translation>
    </message>
    <message>
        <source>Fit into 640x640</source>
        <translation>Ajuster à 640x640</translation>
    </message>
    <message>
        <source>Fit into 800x800</source>
        <translation>Ajuster à 800x800</translation>
    </message>
    <message>
        <source>Fit into 1024x1024</source>
        <translation>Ajuster à 1024x1024</translation>
    </message>
    <message>
        <source>Fit into 1280x1280</source>
        <translation>Ajuster à 1280x1280</translation>
    </message>
    <message>
        <source>Fit into 1440x1440</source>
        <translation>Ajuster à 1440x1440</translation>
    </message>
    <message>
        <source>Fit into 1920x1920</source>
        <translation>Ajuster à 1920x1920</translation>
    </message>
    <message>
        <source>Square Photo (1080x1080 - 1:1)</source>
        <translation>Photo carrée (1080x1080 - 1:1)</translation>
    </message>
    <message>
        <source>Instagram Square</source>
        <translation>Instagram carré</translation>
    </message>
    <message>
        <source>Portrait (1080x1350 - 4:5)</source>
        <translation>Portrait (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Instagram Portrait</source>
        <translation>Instagram portrait</translation>
    </message>
    <message>
        <source>Landscape (1080x566 - 1.91:1)</source>
        <translation>Paysage (1080x566 - 1.91:1)</translation>
    </message>
    <message>
        <source>Instagram Landscape</source>
        <translation>Instagram paysage</translation>
    </message>
    <message>
        <source>Stories (1080x1920 - 9:16)</source>
        <translation>Stories (1080x1920 - 9:16)</translation>
    </message>
    <message>
        <source>Instagram Stories</source>
        <translation>Stories Instagram</translation>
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
        <translation>Lien/publication (1200x630 - 1.91:1)</translation>
    </message>
    <message>
        <source>Facebook Post</source>
        <translation>Publication Facebook</translation>
    </message>
    <message>
        <source>Reel (1080x1350 - 4:5)</source>
        <translation>Reel (1080x1350 - 4:5)</translation>
    </message>
    <message>
        <source>Facebook Reel</source>
        <translation>Reel Facebook</translation>
    </message>
    <message>
        <source>Post (1200x675 - 16:9)</source>
        <translation>Publication (1200x675 - 16:9)</translation>
    </message>
    <message>
        <source>Twitter Post</source>
        <translation>Publication Twitter</translation>
    </message>
</context>
<context>
    <name>MPVGLWidget</name>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Impossible d&apos;afficher l&apos;aperçu de la vidéo.</translation>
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
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>FAQ du produit</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contacter le service client</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>La langue a été changée. Veuillez redémarrer l&apos;application.</translation>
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
        <translation>Aide</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>FAQ du produit</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contacter le service client</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>La langue a été changée. Veuillez redémarrer l&apos;application.</translation>
    </message>
</context>
<context>
    <name>PhotoAppliance</name>
    <message>
        <source>Photo to GIF</source>
        <translation>Photo en GIF</translation>
    </message>
    <message>
        <source>Frame Adjustment</source>
        <translation>Réglages de l&apos;image</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Taille du GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Paramètres GIF</translation>
    </message>
    <message>
        <source>Fit in</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>These pictures cannot be opened. They are either damaged or unsupported:</source>
        <translation>Impossible d&apos;ouvrir ces images. Elles sont endommagées ou non prises en charge :</translation>
    </message>
    <message>
        <source>Drag thumbnail to reorder</source>
        <translation>Faites glisser la vignette pour changer l&apos;ordre</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="vanished">Exporter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="vanished">Annuler</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Courants</translation>
    </message>
</context>
<context>
    <name>PhotoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Add Frames</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocollant</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exporter le GIF</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Nombre de boucles</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infini)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Redimensionner proportionnellement</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Select shadow color</source>
        <translation type="vanished">Choisir la couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Duration (ms)</source>
        <translation>Durée (ms)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Choisir la couleur d&apos;arrière-plan</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Don&apos;t show again.</source>
        <translation>Ne plus afficher.</translation>
    </message>
    <message>
        <source>Do you want to remove this frame?</source>
        <translation>Voulez-vous retirer cette image ?</translation>
    </message>
</context>
<context>
    <name>Photos2GIFEncoder</name>
    <message numerus="yes">
        <source>%n picture(s) could not be read and were left out of the GIF.</source>
        <translation>
            <numerusform>%n image n&apos;a pas pu être lue et a été omise du GIF.</numerusform>
            <numerusform>%n images n&apos;ont pas pu être lues et ont été omises du GIF.</numerusform>
        </translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>Conversion de %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Compression de %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Impossible d&apos;écrire le fichier GIF :
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossible d&apos;ouvrir le fichier. Il est endommagé ou n&apos;est pas pris en charge.</translation>
    </message>
</context>
<context>
    <name>PictureContent</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Fine-tuning</source>
        <translation>Réglage fin</translation>
    </message>
    <message>
        <source>Flip H</source>
        <translation>Retourner horiz.</translation>
    </message>
    <message>
        <source>Flip V</source>
        <translation>Retourner vert.</translation>
    </message>
</context>
<context>
    <name>PictureProperties</name>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
</context>
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>R :</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>V :</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B :</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>GIF files</source>
        <translation>Fichiers GIF</translation>
    </message>
</context>
<context>
    <name>RichTextEditorDialog</name>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScaffoldAppliance</name>
    <message>
        <source>Home</source>
        <translation type="vanished">Accueil</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>SelectionProperties</name>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1 pictures selected</source>
        <translation>%1 images sélectionnées</translation>
    </message>
    <message>
        <source>%1 objects selected</source>
        <translation>%1 objets sélectionnés</translation>
    </message>
</context>
<context>
    <name>TextContent</name>
    <message>
        <source>Double click to edit...</source>
        <translation>Double-cliquez pour modifier...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Edit Text</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>Edit Text Curve</source>
        <translation>Modifier la courbe du texte</translation>
    </message>
    <message>
        <source>Remove Text Shape</source>
        <translation>Supprimer la forme du texte</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
</context>
<context>
    <name>TextProperties</name>
    <message>
        <source>Edit </source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>Timeline::VideoTrimWidget</name>
    <message>
        <source>Begin Time</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>Video2GifEncoder</name>
    <message>
        <source>Converting %1</source>
        <translation>Conversion de %1</translation>
    </message>
    <message>
        <source>Compressing %1</source>
        <translation>Compression de %1</translation>
    </message>
    <message>
        <source>The GIF file cannot be written:
%1</source>
        <translation>Impossible d&apos;écrire le fichier GIF :
%1</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossible d&apos;ouvrir le fichier. Il est endommagé ou n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>The video ends early, at %1: the GIF holds %2 to %1 instead of %2 to %3.</source>
        <translation>La vidéo se termine plus tôt, à %1 : le GIF contient %2 à %1 au lieu de %2 à %3.</translation>
    </message>
</context>
<context>
    <name>VideoAppliance</name>
    <message>
        <source>Video to GIF</source>
        <translation>Vidéo en GIF</translation>
    </message>
    <message>
        <source>Video Adjustment</source>
        <translation>Réglages de la vidéo</translation>
    </message>
    <message>
        <source>GIF Size</source>
        <translation>Taille du GIF</translation>
    </message>
    <message>
        <source>GIF Settings</source>
        <translation>Paramètres GIF</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>The video preview cannot be shown.</source>
        <translation>Impossible d&apos;afficher l&apos;aperçu de la vidéo.</translation>
    </message>
    <message>
        <source>Drag here to trim video</source>
        <translation>Faites glisser ici pour découper la vidéo</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossible d&apos;ouvrir le fichier. Il est endommagé ou n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Original Video Size</source>
        <translation>Taille d&apos;origine de la vidéo</translation>
    </message>
    <message>
        <source>Fit into</source>
        <translation>Ajuster à</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>This video ends early: its pictures stop at %1, although the file gives its length as %2.</source>
        <translation>Cette vidéo se termine plus tôt : ses images s&apos;arrêtent à %1, alors que le fichier indique une durée de %2.</translation>
    </message>
    <message>
        <source>The file may be damaged or incompletely copied. Only the part up to %1 can be made into a GIF.</source>
        <translation>Le fichier est peut-être endommagé ou copié de façon incomplète. Seule la partie jusqu&apos;à %1 peut devenir un GIF.</translation>
    </message>
</context>
<context>
    <name>VideoApplianceElements</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Open Video</source>
        <translation>Ouvrir une vidéo</translation>
    </message>
    <message>
        <source>Sticker</source>
        <translation>Autocollant</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Export GIF</source>
        <translation>Exporter le GIF</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Scale Proportionally</source>
        <translation>Redimensionner proportionnellement</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Choisir la couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Loop Count</source>
        <translation>Nombre de boucles</translation>
    </message>
    <message>
        <source>0 (Infinite)</source>
        <translation>0 (infini)</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Fin</translation>
    </message>
</context>
<context>
    <name>WindowShell</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Aide</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation type="vanished">Aide en ligne</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation type="vanished">FAQ du produit</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation type="vanished">Contacter le service client</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation type="vanished">À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="vanished">Langue</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation type="vanished">La langue a été changée. Veuillez redémarrer l&apos;application.</translation>
    </message>
</context>
<context>
    <name>Workflow</name>
    <message>
        <source>Leave</source>
        <translation>Quitter l&apos;éditeur</translation>
    </message>
    <message>
        <source>Do you want to leave?</source>
        <translation>Voulez-vous quitter l&apos;éditeur ?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Impossible d&apos;ouvrir le fichier. Il est endommagé ou n&apos;est pas pris en charge.</translation>
    </message>
</context>
</TS>
