<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ajouter une phrase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Attirer l’attention</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Excusez-moi !</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Échange de tableaux (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Texte prononcé</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Choisir un symbole</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Effacer la phrase</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Chose</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Effacer le dernier mot</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratuit pour toujours</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>soutenez-nous</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Modifier le bouton</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mode édition</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Saisissez le code PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Quitter le mode édition</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil exporté</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exporter le profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Depuis la galerie</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Afficher en grand</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Masquer le bouton</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Les boutons masqués gardent leur place : rien ne bouge.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil importé</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Échec de l’importation</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Écrivez votre message…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Cet appareil n’a pas de voix pour cette langue. Vous pouvez en installer une dans les paramètres du système.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Rechercher une langue</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Les menus s’affichent en anglais ; les cartes sont traduites.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exporter le tableau (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tableau exporté</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importer un tableau (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tableau importé comme nouveau profil</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Touchez les symboles : ils sont prononcés et s’ajoutent en haut.
2. Touchez la barre de phrase pour dire toute la phrase.
3. Mode édition (icône cadenas, PIN 7096) : modifier les boutons, ajouter des photos, gérer les profils.
4. Tout fonctionne hors ligne ; la synchronisation cloud est facultative.

Kalvo AAC est gratuit pour toujours.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>C’est parti !</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Bienvenue dans Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Calculez : {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Pour les adultes</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Pas encore de phrases. Ajoutez celles que vous dites souvent : un appui suffit pour les dire.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mes phrases</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protège le mode édition des modifications involontaires</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nom du profil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Retirer le symbole</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Rechercher des symboles</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Durée d’appui</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Repères sonores</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (ne pas apprendre de mes mots)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Hauteur de la voix</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Vitesse de défilement</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Défilement par contacteur</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Les lignes s’allument l’une après l’autre. Espace = suivant, Entrée = choisir. Les contacteurs externes agissent comme ces touches.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Afficher les libellés sous les symboles</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Dire chaque mot immédiatement</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Débit de parole</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Code de partage</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Réafficher</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Dire la phrase</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synchronisation terminée</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Échec de la synchronisation</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Télécharger les sauvegardes</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Envoyer ce profil</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Connecté en tant que {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Créer un compte</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Synchronisation cloud (facultative)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Que voulez-vous ajouter ?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Code PIN incorrect</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Supprimer le profil « {name} » avec son tableau et ses phrases ? Une sauvegarde en est conservée.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Comme nouveau profil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Le fichier contient « {name} », qui est déjà présent. Voulez-vous l’importer comme nouveau profil ou remplacer le profil existant par celui-ci ? Le profil existant est d’abord sauvegardé.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Ce profil est déjà présent</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Le dernier profil ne peut pas être supprimé.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil supprimé</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Renommer le profil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Remplacer « {name} » par la sauvegarde du {time} ? L’état actuel est d’abord sauvegardé, cette opération peut donc être annulée.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Sauvegarde restaurée</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Échec de la restauration</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Boutons : {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Sauvegardes</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Pas encore de sauvegardes. Une sauvegarde est créée peu après chaque modification.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Supprimer le bouton « {name} » ? Annuler le fait revenir.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Supprimer aussi la page « {name} » et tout son contenu</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>La modification n'a pas pu être enregistrée. Le tableau est inchangé.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Cette page n'a plus de case libre. Rien n'a été collé.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Déplacer vers la page…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Changer le code PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Code PIN actuel</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Nouveau code PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Nouveau code PIN à nouveau</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Le nouveau code PIN compte de 4 à 8 chiffres.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Les deux nouveaux codes PIN ne sont pas identiques.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Le code PIN a été changé.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Trop de codes PIN incorrects. Réessayez dans {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Le mode édition se termine dans {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Rester en mode édition</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Taille de la grille</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Ouvre la page</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Nouvelle page</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Nom de la page</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Un dossier ne peut pas ouvrir la page sur laquelle il se trouve.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Cette page n’existe plus.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Dès que ce bouton n’ouvrira plus la page « {name} », plus rien n’y mènera.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Genre de la personne qui parle</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Féminin</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Masculin</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Importer « {name} » comme nouveau profil ?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Imprimer le tableau</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Page affichée</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Cases comme à l’écran</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Chaque page sur une feuille</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, feuille {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tableau enregistré en PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Le tableau n’a pas pu être imprimé</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Rapport d’utilisation</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Mots les plus utilisés</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Mots par jour</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Depuis la page d’accueil : {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Mots du tableau jamais utilisés</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Effacer le journal d’utilisation de ce profil ? Cette action est irréversible.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Journal d’utilisation effacé</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Le mode incognito est activé : les mots ne sont pas enregistrés.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Aucun mot sur cette période.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Messages récents</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Enregistrer comme phrase</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Enregistrée dans vos phrases</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Modifier la phrase</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Ordre du défilement</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Lignes, puis éléments</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Un élément à la fois</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pause après une sélection</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Démarrer le défilement au premier appui sur le contacteur</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Sélection par maintien du pointeur</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Surbrillance très visible</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Cette langue se saisit avec le clavier de l’ordinateur et sa méthode de saisie.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Majuscule</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Serveur cloud…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adresse du projet</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Clé publique</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Aucun serveur cloud n’est configuré.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>L’adresse doit commencer par https:// (http:// seulement pour cet ordinateur).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Le serveur ne répond pas.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ce n’est pas un serveur cloud pour Kalvo, ou la clé est erronée.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Ouvrir avec un code…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Un code de partage comporte 8 lettres et chiffres.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Aucune sauvegarde n’a ce code.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Nouveau code de partage</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Supprimer la sauvegarde « {name} » du cloud ? Son code de partage ne fonctionnera plus.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Ordre des touches de lettres</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alphabétique</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Les plus utilisées d’abord</translation>
    </message>
</context>
</TS>
