<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Añadir frase</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Llamar la atención</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>¡Disculpe!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Intercambio de tableros (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Texto hablado</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Elegir símbolo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Borrar frase</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Cosa</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Borrar última palabra</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis para siempre</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>apóyanos ahora</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Editar botón</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Modo edición</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Introduce el PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Salir del modo edición</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Perfil exportado</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>De la galería</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Mostrar en grande</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ocultar botón</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Los botones ocultos conservan su sitio, así nada se mueve.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Perfil importado</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Error al importar</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Escribe tu mensaje…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Este dispositivo no tiene voz para este idioma. Puedes instalar una en los ajustes del sistema.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Buscar idioma</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Los menús aparecen en inglés; las tarjetas están traducidas.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nuevo perfil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportar tablero (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tablero exportado</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importar tablero (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tablero importado como perfil nuevo</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Toca los símbolos: se dicen en voz alta y se juntan arriba.
2. Toca la barra de la frase para decir la frase entera.
3. Modo edición (icono del candado, PIN 7096): cambia botones, añade fotos y gestiona perfiles.
4. Todo funciona sin conexión; la sincronización en la nube es opcional.

Kalvo AAC es gratis para siempre.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>¡A hablar!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Te damos la bienvenida a Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Resuelve: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Para adultos</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Aún no hay frases. Añade las que usas a menudo: con un toque se dicen.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mis frases</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protege el modo edición de cambios accidentales</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Quitar símbolo</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Buscar símbolos</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Tiempo de pulsación</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Pistas auditivas</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incógnito (no aprender de mis palabras)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tono</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Velocidad de barrido</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Barrido con pulsadores</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Las filas se resaltan una tras otra. Espacio = siguiente, Intro = seleccionar. Los pulsadores externos actúan como estas teclas.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Mostrar etiquetas bajo los símbolos</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Decir cada palabra al instante</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Velocidad del habla</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Código para compartir</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Mostrar de nuevo</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Decir la frase</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sincronización completada</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Error de sincronización</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Descargar copias</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Subir este perfil</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Sesión iniciada como {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Crear cuenta</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sincronización en la nube (opcional)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>¿Qué quieres añadir?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN incorrecto</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>¿Eliminar el perfil «{name}» con su tablero y sus frases? Se guarda una copia.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Como perfil nuevo</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>El archivo contiene «{name}», que ya está aquí. ¿Quieres importarlo como perfil nuevo o reemplazar el existente por este? Antes se guarda una copia del existente.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Este perfil ya está aquí</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>No se puede eliminar el último perfil.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Perfil eliminado</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Cambiar nombre del perfil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>¿Reemplazar «{name}» por la copia del {time}? Antes se guarda una copia del estado actual, así que se puede deshacer.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Copia restaurada</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Error al restaurar</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Botones: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Copias</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Aún no hay copias. Se crea una poco después de cada cambio.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>¿Eliminar el botón «{name}»? Deshacer lo recupera.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Eliminar también la página «{name}» y todo lo que contiene</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>No se pudo guardar el cambio. El tablero está como antes.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Esta página no tiene ninguna casilla libre. No se ha pegado nada.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Mover a la página…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Cambiar PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN actual</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN nuevo</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Repetir PIN nuevo</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>El PIN nuevo tiene de 4 a 8 cifras.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Los dos PIN nuevos no coinciden.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Se ha cambiado el PIN.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Demasiados PIN incorrectos. Vuelve a intentarlo en {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>El modo edición termina en {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Seguir en modo edición</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Tamaño de la cuadrícula</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Abre la página</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Página nueva</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Nombre de la página</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Escuchar</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Una carpeta no puede abrir la página en la que está.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Esa página ya no existe.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Cuando este botón deje de abrir la página «{name}», nada más llevará a ella.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Género de quien habla</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Femenino</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Masculino</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>¿Importar «{name}» como perfil nuevo?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Imprimir tablero</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Todas las páginas</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Página mostrada</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Casillas como en pantalla</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Cada página en una hoja</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, hoja {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tablero guardado como PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>No se pudo imprimir el tablero</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Informe de uso</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Palabras más usadas</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Palabras por día</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Desde la página de inicio: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Palabras del tablero nunca usadas</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Borrar registro</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>¿Borrar el registro de uso de este perfil? No se puede deshacer.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Registro de uso borrado</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>El modo incógnito está activado: las palabras no se registran.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>No hay palabras en este período.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Mensajes recientes</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Guardar como frase</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Guardada en tus frases</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Editar frase</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Orden del barrido</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Filas y luego elementos</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Un elemento tras otro</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pausa tras una selección</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Empezar el barrido con la primera pulsación del conmutador</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Selección por permanencia</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Resaltado de alta visibilidad</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Este idioma se escribe con el teclado del ordenador y su método de entrada.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Mayúsculas</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Servidor en la nube…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Dirección del proyecto</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Clave pública</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>No hay ningún servidor en la nube configurado.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>La dirección debe empezar por https:// (http:// solo para este ordenador).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>El servidor no responde.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>No es un servidor en la nube para Kalvo, o la clave es incorrecta.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Abrir con código…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Un código para compartir tiene 8 letras y cifras.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ninguna copia tiene este código.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Nuevo código para compartir</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>¿Eliminar la copia «{name}» de la nube? Su código para compartir dejará de funcionar.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Orden de las teclas de letras</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabético</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Las más usadas primero</translation>
    </message>
</context>
</TS>
